// make: a card from its JSON, moves and managers by number or name, neutral
// values for what is left out, one error line and nothing written for every
// fault, and the card written whole.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "card_folder.h"
#include "card_json.h"

namespace pugnora::card {
namespace {

using testing::HostFolder;
using testing::CardLineText;

namespace fs = std::filesystem;

// Makes a card that must succeed and returns its bytes, which the tool prints to standard output.
// The checks are EXPECTs because gtest's ASSERTs cannot be used in a function that returns a
// value. After a failure the test goes on with whatever was printed, so the first failure reported
// is the one to read.
std::string MakeOk(const HostFolder& folder, const std::string& json) {
  const testing::ToolRun run = testing::Make(folder, json);
  EXPECT_EQ(run.status, 0) << run.err;
  // Success must be silent too: a warning beside a good card would fail here.
  EXPECT_EQ(run.err, "");
  return run.out;
}

// The card `bytes` as show reads it.
Json ShownAs(const HostFolder& folder, const std::string& bytes) {
  // The card goes beside the folder's own card.cnf under another name, so reading it back leaves
  // the host's card alone.
  testing::WriteBytes(folder.Plugin() / "made.cnf", bytes);
  const testing::ToolRun run = testing::RunTool(
      {"show", "--card", (folder.Plugin() / "made.cnf").string(), "--data", folder.DataDir(), "--json"});
  EXPECT_EQ(run.status, 0) << run.err;
  return Json::parse(run.out);
}

// Returns the names of all entries in the folder, subfolders included, so a leftover work file
// shows up whatever it is called. They are sorted because directory_iterator gives no fixed order
// and the callers compare whole lists.
std::vector<std::string> FilesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Follows one JSON through both stages: first the raw card lines make writes, then the values show
// reads back from them. The second fighter is "unlisted" because Zed is in no roster record, and
// without that key make refuses the name.
TEST(Make, MovesAndManagersAreGivenByNumberOrName) {
  HostFolder folder;
  const std::string bytes = MakeOk(folder, R"({
    "fighters": [
      {"name": "Alpha", "moves": ["a body punch", 1, "a stiff jab"], "manager": "Sally Second", "style": 36},
      {"name": "Zed", "unlisted": true, "moves": [2], "manager": 1, "endurance": 1000, "toughness": 250, "weight": 4, "gender": 1}
    ],
    "referee": "Reilly, Ref",
    "settings": {"minutes": 2, "rounds": 5, "knockdownLimit": 0, "savedByBell": true}
  })");
  EXPECT_EQ(CardLineText(bytes, 4), "3");
  EXPECT_EQ(CardLineText(bytes, 5), "1");
  EXPECT_EQ(CardLineText(bytes, 6), "1");
  // The first slot after the last move holds 0, which ends the list for the reader.
  EXPECT_EQ(CardLineText(bytes, 7), "0");
  EXPECT_EQ(CardLineText(bytes, 61), "2");
  // The name is written in quotes because it holds a comma. Outside quotes the comma would end the
  // name at "Reilly" and shift each later read by one line.
  EXPECT_EQ(CardLineText(bytes, 184), "\"Reilly, Ref\"");
  // The order is minutes, rounds, knockdown limit and saved by the bell as y or n, each followed
  // by its own "@@", so there are four separators and not three.
  EXPECT_EQ(CardLineText(bytes, 221), "2@@5@@0@@y@@");
  const Json shown = ShownAs(folder, bytes);
  const Json& f1 = shown["fighters"][0];
  const Json& f2 = shown["fighters"][1];
  // The move given as the number 1 comes back as a name, since show prefers the name wherever it
  // picks one record alone.
  EXPECT_EQ(f1["moves"], Json::parse(R"(["a body punch", "a stiff jab", "a stiff jab"])"));
  EXPECT_EQ(f1["derived"]["repertoire"][0]["name"], "a body punch");
  EXPECT_EQ(f1["derived"]["cornerperson"], "Sally Second");
  EXPECT_EQ(f1["derived"]["strikeShare"], 75);
  EXPECT_EQ(f1["derived"]["weight"], 231);  // Alpha's roster record
  EXPECT_EQ(f2["derived"]["cornerperson"], "Mick Manager");
  // Endurance 1000 and toughness 250 are each half of the limit at which make refuses them (2000
  // and 500). Together they give four times the 500 a fighter with neither has.
  EXPECT_EQ(f2["derived"]["startHealth"], 2000);
  // The weight 4 given in the JSON is kept as a code, and only the shown form turns it into a
  // rough figure.
  EXPECT_EQ(f2["derived"]["weightShown"], "about 320");
  EXPECT_EQ(f2["gender"], 1);
  EXPECT_EQ(shown["referee"], "Reilly, Ref");
  EXPECT_EQ(shown["settings"]["savedByBell"], true);
}

// The smallest JSON, an empty object, must still give a full card of two nameless fighters that
// show accepts.
TEST(Make, WhatIsLeftOutIsNeutral) {
  HostFolder folder;
  const std::string bytes = MakeOk(folder, "{}");
  std::size_t lines = 0;
  // Counts line ends, not lines: the condition stores each find in `at`, and the step of 2 passes
  // the pair just found. A total of 221 therefore means that the last line is ended as well.
  for (std::size_t at = 0; (at = bytes.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
  EXPECT_EQ(lines, 221u);
  // The first line feed must be the one in the first CR LF pair, so no bare line feed comes before
  // it.
  EXPECT_EQ(bytes.find('\n'), bytes.find("\r\n") + 1);
  EXPECT_EQ(CardLineText(bytes, 1), "0");    // a number line the plugin passes
  EXPECT_EQ(CardLineText(bytes, 2), "");     // a name
  EXPECT_EQ(CardLineText(bytes, 3), "");     // a text line the plugin passes
  EXPECT_EQ(CardLineText(bytes, 58), "0");   // an endurance
  EXPECT_EQ(CardLineText(bytes, 184), "");   // the referee
  EXPECT_EQ(CardLineText(bytes, 221), "1@@3@@3@@n@@");  // the plugin's own settings
  const Json shown = ShownAs(folder, bytes);
  EXPECT_EQ(shown["fighters"][0]["derived"]["startHealth"], 500);
  // Show must give an empty list here, not null or a list holding the 0 that ends it.
  EXPECT_EQ(shown["fighters"][1]["moves"], Json::array());
}

// The plugin's own checks of the settings line judge them, as for the
// host's cards and the odds tool's what-ifs: no rounds, rounds of no time
// and rounds of a fraction are all bouts the plugin fights.
TEST(Make, TheSettingsThePluginTakesAreMade) {
  struct Case {
    // The value of the "settings" key alone. Keys it leaves out take the defaults 1 minute, 3
    // rounds, limit 3 and n.
    const char* settings;
    const char* line;
  };
  // Only the given fields may change: {"rounds": 0} turns the default line into "1@@0@@3@@n@@", so
  // a given 0 is kept and not mistaken for a missing key. 9998 is the highest number of rounds
  // accepted; the fault table below has 10000 refused.
  const Case cases[] = {
      {R"({"rounds": 0})", "1@@0@@3@@n@@"},
      {R"({"minutes": 0})", "0@@3@@3@@n@@"},
      {R"({"minutes": 0, "rounds": 0, "knockdownLimit": 0})", "0@@0@@0@@n@@"},
      {R"({"minutes": 1.5, "rounds": 9998})", "1.5@@9998@@3@@n@@"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings);
    HostFolder folder;
    const std::string bytes = MakeOk(folder, std::string(R"({"settings": )") + c.settings + "}");
    EXPECT_EQ(CardLineText(bytes, 221), c.line);
    EXPECT_EQ(ShownAs(folder, bytes)["derived"]["settingsLine"], c.line);
  }
}

// Every fault: one line naming the key or the card line, status 2, no card.
TEST(Make, EveryFaultIsOneLineAndNothingIsWritten) {
  struct Case {
    const char* json;
    // The start of the message after the tool's prefix. Only this much is compared, so an entry
    // may stop early where the rest is long or is a number's printed form. An entry that begins
    // with ":" carries a line and column.
    const char* error;
  };
  const Case cases[] = {
      {R"({"fighters": [{"moves": ["a stif jab"]}, {}]})",
       R"(.fighters[0].moves[0]: no move named "a stif jab" in moves.dat (nearest: "a stiff jab", "a body punch", "a flying clothesline"))"},
      {R"({"fighters": [{}, {"manager": "Sally Secnod"}]})",
       R"(.fighters[1].manager: no manager named "Sally Secnod" in managers.dat (nearest: "Sally Second", "Mick Manager"))"},
      {R"({"fighters": [{"moves": ["A Stiff Jab"]}, {}]})",
       R"(.fighters[0].moves[0]: no move named "A Stiff Jab" in moves.dat (nearest: "a stiff jab", "a body punch", "a flying clothesline"))"},
      {R"({"fighters": [{"moves": [1, 4]}, {}]})",
       ".fighters[0].moves[1]: 4 is not a move number: moves.dat holds 3 (0 ends the list)"},
      {R"({"fighters": [{"moves": [1.5]}, {}]})", ".fighters[0].moves[0]: 1.5 is not a whole number"},
      {R"({"fighters": [{"manager": 3}, {}]})",
       ".fighters[0].manager: 3 is not a manager number: managers.dat holds 2 (0 for none)"},
      {R"({"fighters": [{"manager": -1}, {}]})",
       ".fighters[0].manager: -1 is not a manager number: managers.dat holds 2 (0 for none)"},
      {R"({"fighters": [{"moves": [1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,
                                   1,1,1,1,1,1,1,1,1,1,1]}, {}]})",
       ".fighters[0].moves: 51 moves, but a fighter has 50 slots"},
      {R"({"fighters": [{"endurance": 2000}, {}]})",
       ".fighters[0].endurance: 2000 gives no start health: endurance must be below 2000"},
      {R"({"fighters": [{}, {"toughness": 750}]})",
       ".fighters[1].toughness: 750 gives no start health: toughness must be below 500"},
      {R"({"fighters": [{"name": "Big", "endurance": -3e38, "toughness": -3e38}, {}]})",
       ".fighters[0]: endurance -3e+38 and toughness -3e+38 give no start health (card.cnf: fighter 1 (Big) has no "
       "start health: endurance -3e+38 and toughness -3e+38 make its divisor inf)"},
      {R"({"fighters": [{"gender": 2}, {}]})", ".fighters[0].gender: 2 is not a gender: 0 (male) or 1 (female)"},
      {R"({"fighters": [{"weight": -1}, {}]})", ".fighters[0].weight: -1 is outside 0 to 9999999"},
      {R"({"fighters": [{"style": 2.5}, {}]})", ".fighters[0].style: 2.5 is not a whole number"},
      {R"({"fighters": [{"style": 16777216}, {}]})", ".fighters[0].style: 16777216 is outside 0 to 16777215"},
      {R"({"fighters": [{"nickname": "The\nFirst"}, {}]})",
       ".fighters[0].nickname: holds a line break, which would end its card line"},
      {R"({"fighters": [{"name": "€uro"}, {}]})",
       ".fighters[0].name: holds U+20AC, which is not in the PC character set of the card"},
      {R"({"referee": "Ref \"Iron\" Reilly"})",
       ".referee: holds a double quote, which the referee's card line cannot hold and read back whole"},
      {R"({"settings": {"rounds": 10000}})",
       ".settings: the plugin refuses them (card.cnf: the match asks for 10000 rounds, more than 9998)"},
      {R"({"settings": {"rounds": 1e30}})", ".settings: the plugin refuses them (card.cnf: the match asks for "},
      {R"({"settings": {"rounds": "3"}})", ".settings.rounds: a number is needed, not a text"},
      {R"({"settings": {"minutes": 1e37}})",
       ".settings: the plugin refuses them (card.cnf: the match settings line "},
      {R"({"settings": {"savedByBell": "y"}})", ".settings.savedByBell: true or false is needed, not a text"},
      {R"({"lines": {"221": "1@@3@@3"}})",
       "the plugin would refuse the card made: card.cnf: the match settings line \"1@@3@@3\" has 2 of its four "
       "\"@@\" separators"},
      {R"({"fighters": [{"endurance": 500}, {}], "lines": {"58": "300"}})",
       ".fighters[0].endurance: the card made reads 300 from card line 58, not 500; \"lines\" gives that line as "
       "\"300\""},
      // A comma outside quotes cuts the referee's name and leaves the rest
      // of its line to the next read: every later read takes the line
      // before its own.
      {R"({"referee": "Reilly", "lines": {"184": "Reilly, Ref", "220": "2@@4@@3@@y@@"}})",
       ".settings.minutes: the card made reads 2 from card line 221, not 1; a line given in \"lines\" moves the "
       "plugin's reads off their lines"},
      {R"({"lines": {"59": "7, 8"}})",
       "the plugin would refuse the card made: card.cnf: the match settings line \"\" has 0 of its four \"@@\" "
       "separators"},
      {R"({"lines": {"abc": "x"}})", R"(.lines.abc: is not a card line number)"},
      {R"({"lines": {"0": "x"}})", R"(.lines."0": is not a card line number)"},
      {R"({"lines": {"99999999999999999999": "x"}})", R"(.lines."99999999999999999999": is not a card line number)"},
      {R"({"lines": {"222": "x", "224": "y"}})",
       R"(.lines."224": lines after the card's 221 follow on from 222, and line 223 is missing)"},
      {R"({"fighters": [{"nmae": "Alpha"}, {}]})", R"(.fighters[0].nmae: unknown key (nearest: "name"))"},
      {R"({"referee": "a", "settings": {"rounds": 3, "rounds": 4}})", ".settings.rounds: the key is given twice"},
      {R"({"fighters": [{"weight": "250"}, {}]})", ".fighters[0].weight: a number is needed, not a text"},
      {R"({"fighters": [{}]})", ".fighters: 1 fighter, but a card holds two"},
      {R"({"fighters": [{}, {}, {}]})", ".fighters: 3 fighters, but a card holds two"},
      {R"({"fighters": [{"name": "Alpah"}, {}]})",
       R"(.fighters[0].name: no wrestler named "Alpah" in wrestlrs.dat (nearest: "Alpha", "Charlie"); "unlisted": )"
       R"(true makes the card for a fighter in no roster record)"},
      {R"({"fighters": [{}, {"name": "alpha", "unlisted": false}]})",
       R"(.fighters[1].name: no wrestler named "alpha" in wrestlrs.dat (nearest: "Alpha", "Charlie"); )"},
      {R"({"fighters": [{"name": "Alpha", "unlisted": "yes"}, {}]})",
       ".fighters[0].unlisted: true or false is needed, not a text"},
      {R"([1, 2])", "the JSON: an object is needed, not a list"},
      {"{\n  \"referee\": \"x\",,\n}", ":2:18: JSON syntax error: syntax error while parsing object key - unexpected ','; "
                                     "expected string literal"},
      {R"({"fighters": [{"weight": 1e400}, {}]})", "number overflow parsing '1e400'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // A new folder for each case, so that a file left by one fault cannot be blamed on the next.
    HostFolder folder;
    const fs::path card = folder.Plugin() / "made.cnf";
    // The card is sent to a file and not to standard output, so that the folder listing below can
    // show whether anything was written.
    const testing::ToolRun run =
        testing::RunTool({"make", "-", "--data", folder.DataDir(), "-o", card.string()}, c.json);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    // A position joins straight on, as in "standard input:2:18: ...", while any other message
    // needs ": " in between.
    const std::string start = std::string("pugnora-card: standard input") + (c.error[0] == ':' ? "" : ": ") + c.error;
    EXPECT_EQ(run.err.substr(0, start.size()), start);
    // The first line feed must also be the last character, which makes the message exactly one
    // line. With empty output both sides would be npos and agree; the prefix check above is what
    // catches that.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    // Only the host's own card may be there: no made.cnf, whole or partial, and no work file.
    EXPECT_EQ(FilesIn(folder.Plugin()), std::vector<std::string>{"card.cnf"});
  }
}

// The JSON is valid here and the data folder is at fault, so the message names the host file and
// the folder instead of "standard input". Make still ends with status 2, where roster ends with 1
// for host files the plugin refuses.
TEST(Make, AHostThePluginRefusesIsAFaultOfMake) {
  HostFolder folder;
  // This path is never created, so the first host file opened is the one named in the error.
  const std::string missing = (folder.Root() / "nowhere").string();
  const testing::ToolRun run = testing::RunTool({"make", "-", "--data", missing, "-o", "-"}, "{}");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "pugnora-card: " + missing + "/plgcvrs.dat: No such file or directory (data " + missing + ")\n");
}

// Writes over an existing card twice, first with good JSON and then with a fault. The order
// matters: the second half compares against the card the first half made.
TEST(Make, TheCardReplacesTheOldOneWholeAndKeepsItsPermissions) {
  HostFolder folder;
  const fs::path json = folder.Root() / "bout.json";
  testing::WriteBytes(json, R"({"referee": "New Ref"})");
  // The mode is set before the run, so that a new file put in the old one's place with default
  // permissions would show. The call is asserted because the later mode check means nothing
  // without it.
  ASSERT_EQ(chmod(folder.CardPath().c_str(), 0640), 0);
  const testing::ToolRun run =
      testing::RunTool({"make", json.string(), "--data", folder.DataDir(), "-o", folder.CardPath()});
  ASSERT_EQ(run.status, 0) << run.err;
  // No quotes this time: a name without a comma is written bare.
  EXPECT_EQ(CardLineText(folder.CardBytes(), 184), "New Ref");
  struct stat made {};
  ASSERT_EQ(stat(folder.CardPath().c_str(), &made), 0);
  // st_mode also holds the file type, so the mask keeps just the permission bits.
  EXPECT_EQ(made.st_mode & 0777, 0640u);
  EXPECT_EQ(FilesIn(folder.Plugin()), std::vector<std::string>{"card.cnf"});

  // A fault leaves the card as it was.
  testing::WriteBytes(json, R"({"referee": 7})");
  // Taken after the successful run, so these bytes include "New Ref". The faulty JSON gives the
  // referee as a number, which must be refused before the card is touched.
  const std::string before = folder.CardBytes();
  EXPECT_EQ(testing::RunTool({"make", json.string(), "--data", folder.DataDir(), "-o", folder.CardPath()}).status, 2);
  EXPECT_EQ(folder.CardBytes(), before);
  EXPECT_EQ(FilesIn(folder.Plugin()), std::vector<std::string>{"card.cnf"});
}

// The JSON is good and only the output path fails, in two ways: its parent folder is missing, or
// the path is itself a folder. The message gives the path as it was passed, with the system's
// reason.
TEST(Make, ACardThatCannotBeWrittenLeavesNothing) {
  HostFolder folder;
  const fs::path inFolder = folder.Root() / "folder";
  fs::create_directory(inFolder);
  struct Case {
    fs::path output;
    std::string why;
  };
  const Case cases[] = {
      {folder.Root() / "nowhere" / "card.cnf", "No such file or directory"},
      {inFolder, "Is a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.output.string());
    const testing::ToolRun run =
        testing::RunTool({"make", "-", "--data", folder.DataDir(), "-o", c.output.string()}, "{}");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "pugnora-card: cannot write " + c.output.string() + ": " + c.why + "\n");
    // A card must not be put inside the folder that was named as the output.
    EXPECT_TRUE(fs::is_empty(inFolder));
    // The missing folder must not be created, and no work file may stay beside the output.
    // "folder" is this test's own; the other two belong to the host.
    EXPECT_EQ(FilesIn(folder.Root()), (std::vector<std::string>{"data", "folder", "plugin"}));
  }
}

// The output names the JSON file by another spelling, with an extra "." in the path. Comparing the
// two arguments as text would miss that they are one file and the input would be lost.
TEST(Make, TheJsonFileIsNeverWrittenOver) {
  HostFolder folder;
  const fs::path json = folder.Plugin() / "bout.json";
  testing::WriteBytes(json, "{}");
  const testing::ToolRun run =
      testing::RunTool({"make", json.string(), "--data", folder.DataDir(), "-o", (folder.Plugin() / "." / "bout.json").string()});
  EXPECT_EQ(run.status, 2);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(run.err.rfind("pugnora-card: -o ", 0), 0u) << run.err;
  EXPECT_NE(run.err.find("is the JSON file itself; the card is never written over it"), std::string::npos);
  EXPECT_EQ(testing::ReadBytes(json), "{}");
}

// Without -o the card is ./card.cnf, where the plugin reads it.
TEST(Make, TheCardGoesToTheCurrentFolderByDefault) {
  HostFolder folder;
  const fs::path json = folder.Root() / "bout.json";
  testing::WriteBytes(json, R"({"referee": "Here"})");
  const fs::path before = fs::current_path();
  // The current folder belongs to the whole process, so it is changed just around the run. The
  // relative "../data" works from here because the plugin and data folders lie side by side.
  fs::current_path(folder.Plugin());
  const testing::ToolRun run = testing::RunTool({"make", json.string(), "--data", "../data"});
  // Must come before the ASSERT: a failed ASSERT leaves the test at once, and later tests would
  // then run from this folder.
  fs::current_path(before);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(CardLineText(folder.CardBytes(), 184), "Here");
}

// With "-o -" the card would go to standard output, so empty output shows that none was made. The
// message names the JSON path and gives the system's reason, for a missing file and for a folder
// alike.
TEST(Make, AJsonFileThatCannotBeReadIsNamed) {
  HostFolder folder;
  struct Case {
    std::string json;
    std::string why;
  };
  const Case cases[] = {
      {(folder.Root() / "none.json").string(), "No such file or directory"},
      {folder.Plugin().string(), "Is a directory"},
  };
  for (const Case& c : cases) {
    const testing::ToolRun run = testing::RunTool({"make", c.json, "--data", folder.DataDir(), "-o", "-"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "pugnora-card: cannot read " + c.json + ": " + c.why + "\n");
  }
}

}  // namespace
}  // namespace pugnora::card
