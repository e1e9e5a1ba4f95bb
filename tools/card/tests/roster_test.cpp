// roster: every wrestler, move and manager of the host, numbered as the
// host's indexes number them, each as the plugin would load it.
#include <gtest/gtest.h>

#include "card_folder.h"
#include "card_json.h"
#include "card_platform.h"
#include "match/match_flow.h"

namespace pugnora::card {
namespace {

using testing::HostFolder;
using testing::HostData;

// A helper that returns a value cannot use gtest's ASSERT macros, so a failed run is recorded with
// EXPECT and the parse is still tried.
Json RosterJson(const std::string& dataDir) {
  const testing::ToolRun run = testing::RunTool({"roster", "--data", dataDir, "--json"});
  EXPECT_EQ(run.status, 0) << run.err;
  return Json::parse(run.out);
}

TEST(Roster, TheSampleDataIsListedRecordByRecord) {
  // Two readings of the same files are compared: what the command prints, and what LoadMatch puts
  // into a Bout. The command needs no card, but LoadMatch loads a whole match, so the platform is
  // given the sample card before the call.
  const Json roster = RosterJson(testing::ExamplesData());
  // The names the plugin's index load gives each record.
  CardPlatform platform(testing::ExamplesData());
  platform.SetCard(testing::ReadBytes(testing::ExamplesCard()));
  Bout b;
  b.platform = &platform;
  LoadMatch(b);
  ASSERT_EQ(roster["wrestlers"].size(), 12u);
  // The bout's rosterName is indexed by record number from 1 and the JSON array from 0, so record
  // j stands at j - 1.
  for (std::size_t j = 1; j <= 12; ++j) {
    EXPECT_EQ(roster["wrestlers"][j - 1]["number"], j);
    EXPECT_EQ(roster["wrestlers"][j - 1]["name"], b.rosterName[j]);
  }
  ASSERT_EQ(roster["moves"].size(), 40u);
  ASSERT_EQ(roster["managers"].size(), 4u);
  for (std::size_t k = 1; k <= 40; ++k) EXPECT_EQ(roster["moves"][k - 1]["number"], k);
  for (std::size_t k = 1; k <= 4; ++k) EXPECT_EQ(roster["managers"][k - 1]["number"], k);

  // A weight of 4 is a weight class, not pounds, so weightShown gives an approximate figure for
  // it.
  EXPECT_EQ(roster["wrestlers"][1], Json::parse(R"({"number": 2, "name": "Marco Reyes", "weight": 4,
                                                    "weightShown": "about 320"})"));
  EXPECT_EQ(roster["moves"][1], Json::parse(R"({"number": 2, "name": "a body punch", "value": 16, "fill": "keep",
                                               "thrownAs": "strike"})"));
  // Exactly 1024 stays as it is: only a value above 1024 loses 1024.
  EXPECT_EQ(roster["moves"][4]["value"], 1024);
  EXPECT_EQ(roster["moves"][11], Json::parse(R"({"number": 12, "name": "a running spear", "value": 36,
                                                "fill": "keep", "thrownAs": "takedown"})"));
  // A replaced move is not thrown itself, so the thrownAs key is absent and the whole object must
  // match without it.
  EXPECT_EQ(roster["moves"][13], Json::parse(R"({"number": 14, "name": "a hook kick", "value": 6,
                                                "fill": "replace"})"));
  EXPECT_EQ(roster["moves"][17]["fill"], "replace");  // "Jab Flurry": the word is capitalised
  EXPECT_EQ(roster["managers"][2], Json::parse(R"({"number": 3, "name": "Colonel Haskins"})"));
}

TEST(Roster, TheTextListsEveryKind) {
  const testing::ToolRun run = testing::RunTool({"roster", "--data", testing::ExamplesData()});
  ASSERT_EQ(run.status, 0) << run.err;
  // Each text holds its leading blanks and its line end, so a shifted column or extra words after
  // a name fail as well as a wrong value.
  for (const char* line : {"Wrestlers (wrestlrs.dat, 12)\n", "       2  about 320   Marco Reyes\n",
                           "      12  310         Bull Garrity\n", "Moves (moves.dat, 40)\n",
                           "       5   1024  kept, strike    a haymaker punch\n",
                           "      13     25  kept, takedown  a spear tackle\n",
                           "      40     24  replaced        a figure-four leglock\n", "Managers (managers.dat, 4)\n",
                           "       4  Mister Grant\n"}) {
    EXPECT_NE(run.out.find(line), std::string::npos) << line;
  }
}

// Records are loaded a card's worth at a time: every one must be there.
TEST(Roster, LargeHostsAreListedWhole) {
  HostData data;
  // HostData starts with moves of its own. They are cleared so that "move k" is record k.
  data.moves.clear();
  // A card has room for 2 x 50 moves, so 250 take more than one load. Name and value both carry
  // the record number, which shows a batch stored at the wrong place, and the values stay below
  // 1024 so that none is reduced.
  for (int k = 1; k <= 250; ++k) data.moves.push_back({"move " + std::to_string(k), std::to_string(k)});
  // Two fighters name at most two managers, so the odd fifth one falls in a last load that is only
  // partly filled.
  data.managers = {"M1", "M2", "M3", "M4", "M5"};
  data.wrestlers = {{"W1", "201"}, {"W2", "202"}, {"W3", "203"}, {"W4", "204"}, {"W5", "205"}};
  HostFolder folder({}, data);
  const Json roster = RosterJson(folder.DataDir());
  ASSERT_EQ(roster["moves"].size(), 250u);
  for (std::size_t k = 1; k <= 250; ++k) {
    EXPECT_EQ(roster["moves"][k - 1]["name"], "move " + std::to_string(k));
    EXPECT_EQ(roster["moves"][k - 1]["value"], k);
  }
  ASSERT_EQ(roster["managers"].size(), 5u);
  EXPECT_EQ(roster["managers"][4]["name"], "M5");
  ASSERT_EQ(roster["wrestlers"].size(), 5u);
  EXPECT_EQ(roster["wrestlers"][4]["weight"], 205);
}

// As for a fighter of the name, the last record of a name gives the weight.
TEST(Roster, TheLastRecordOfANameGivesItsWeight) {
  HostData data;
  // Records 1 and 3 share a name but not a weight. Record 1 must therefore show 240, not its own
  // 231, and name record 3 as the one that decides.
  data.wrestlers = {{"Alpha", "231"}, {"Charlie", "199"}, {"Alpha", "240"}};
  HostFolder folder({}, data);
  const Json roster = RosterJson(folder.DataDir());
  EXPECT_EQ(roster["wrestlers"][0], Json::parse(R"({"number": 1, "name": "Alpha", "weight": 240,
                                                   "weightShown": "240", "decidingRecord": 3})"));
  // Record 3 decides its own weight, so it has nothing to point to.
  EXPECT_FALSE(roster["wrestlers"][2].contains("decidingRecord"));
  const testing::ToolRun run = testing::RunTool({"roster", "--data", folder.DataDir()});
  EXPECT_NE(run.out.find("       1  240         Alpha (record 3 of this name counts)\n"), std::string::npos) << run.out;
}

TEST(Roster, HostFilesThePluginRefusesEndWithItsCause) {
  HostFolder folder;
  // This replaces the index the folder was built with. Its second line is the start of record 2,
  // which now lies beyond the end of moves.dat.
  testing::WriteBytes(std::filesystem::path(folder.DataDir()) / "moves.idx", "7\r\n9999\r\n20\r\n");
  // Both forms must fail alike and leave standard output empty, so a caller never gets part of a
  // list.
  for (const bool json : {false, true}) {
    std::vector<std::string> args = {"roster", "--data", folder.DataDir()};
    if (json) args.push_back("--json");
    const testing::ToolRun run = testing::RunTool(args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    // The cause keeps the plugin's relative path, and the folder really used follows in brackets.
    // The size is read from the file, so the test does not depend on the default moves.
    EXPECT_EQ(run.err, "pugnora-card: ../data/moves.dat: record 2 starts at byte offset 9999, outside the file of " +
                           std::to_string(testing::ReadBytes(std::filesystem::path(folder.DataDir()) / "moves.dat").size()) +
                           " bytes (data " + folder.DataDir() + ")\n");
  }
}

}  // namespace
}  // namespace pugnora::card
