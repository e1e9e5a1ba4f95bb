// show: what the plugin makes of a card, and the plugin's own cause when it
// refuses one.
#include <gtest/gtest.h>

#include "card_folder.h"
#include "card_json.h"

namespace pugnora::card {
namespace {

using testing::Card;
using testing::HostFolder;
using testing::HostData;

// Show without a second argument gives the JSON form; tests of the text form pass false or call
// RunTool themselves.
Json ShowJson(const HostFolder& folder) {
  const testing::ToolRun run = testing::Show(folder);
  EXPECT_EQ(run.status, 0) << run.err;
  return Json::parse(run.out);
}

TEST(Show, StartHealthComesFromTheRatings) {
  struct Case {
    const char* endurance;
    const char* toughness;
    double health;
  };
  // The rows agree with 500 / ((1 - endurance / 2000) * (1 - toughness / 500)). For 1000 and 250
  // that is 500 / (0.5 * 0.5) = 2000, and for 300 and 60 it is 500 / (0.85 * 0.88), about 668.449.
  // A negative rating raises the divisor and so lowers the health: -2000 gives 500 / 2 = 250.
  const Case cases[] = {{"0", "0", 500}, {"1000", "250", 2000}, {"-2000", "0", 250}, {"300", "60", 668.44916}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.endurance) + " and " + c.toughness);
    HostFolder folder;
    Card card;
    card.f2.endurance = c.endurance;
    card.f2.toughness = c.toughness;
    folder.SetCard(card);
    EXPECT_DOUBLE_EQ(ShowJson(folder)["fighters"][1]["derived"]["startHealth"].get<double>(), c.health);
  }
}

// The share is the percentage of replaced moves that become strikes, as the text form of show
// words it.
TEST(Show, StyleBitsGiveTheirBonusesAndStrikeShare) {
  struct Case {
    const char* style;
    std::vector<int> bits;
    int strike, power, grapple;
    double share;
  };
  // Without a shaping bit the share is 65. Bit 4 brings it to 105, which is not capped at 100, and
  // bit 512 to 40. The bits add up: 36 is 4 + 32, so its row leaves +5, +5 and +20 for bit 32 and
  // a share of 65 + 40 - 30 = 75.
  const Case cases[] = {
      {"0", {}, 0, 0, 0, 65},
      {"4", {4}, 25, 10, 5, 105},
      {"512", {512}, 10, 5, 10, 40},
      {"36", {4, 32}, 30, 15, 25, 75},
      {"1099", {}, 0, 0, 0, 65},  // bits 1, 2, 8, 64 and 1024 shape nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    HostFolder folder;
    Card card;
    card.f1.style = c.style;
    folder.SetCard(card);
    const Json derived = ShowJson(folder)["fighters"][0]["derived"];
    EXPECT_EQ(derived["styleBits"].get<std::vector<int>>(), c.bits);
    EXPECT_EQ(derived["strikeBonus"], c.strike);
    EXPECT_EQ(derived["powerBonus"], c.power);
    EXPECT_EQ(derived["grappleBonus"], c.grapple);
    EXPECT_DOUBLE_EQ(derived["strikeShare"].get<double>(), c.share);
  }
}

// Only the four words protect a move, case-sensitively; a value above 1024
// loses 1024; kept moves are thrown as strikes or as takedowns.
TEST(Show, TheRepertoireSaysWhatTheFillDoesWithEachSlot) {
  HostData data;
  // The pairs probe the edges of both rules: "Jab Flurry" differs from a protected word only in
  // its capital, 1040 becomes 1040 - 1024 = 16, and 1024 itself stays whole.
  data.moves = {{"a stiff jab", "20"},        {"a flying clothesline", "30"}, {"a body punch", "1040"},
                {"Jab Flurry", "16"},         {"a spear tackle", "1024"},     {"a roundhouse kick", "24"},
                {"an ankle-pick takedown", "15"}};
  HostFolder folder({}, data);
  Card card;
  // The 0 in slot 8 ends the list. The 2 in slot 9 keeps its number in the output, but its record
  // is not loaded, so name and value stay empty although move 2 exists.
  card.f1.moves = {"1", "2", "3", "4", "5", "6", "7", "0", "2"};
  folder.SetCard(card);
  const Json slots = ShowJson(folder)["fighters"][0]["derived"]["repertoire"];
  // All 50 slots are reported, though the card fills only nine. The size is asserted because the
  // loop below indexes into the array.
  ASSERT_EQ(slots.size(), 50u);
  // A null thrownAs means that the key must be absent, not that it holds an empty text.
  struct Slot {
    int move;
    const char* name;
    int value;
    const char* fill;
    const char* thrownAs;
  };
  const Slot expected[] = {
      {1, "a stiff jab", 20, "keep", "strike"},       {2, "a flying clothesline", 30, "replace", nullptr},
      {3, "a body punch", 16, "keep", "strike"},      {4, "Jab Flurry", 16, "replace", nullptr},
      {5, "a spear tackle", 1024, "keep", "takedown"}, {6, "a roundhouse kick", 24, "replace", nullptr},
      {7, "an ankle-pick takedown", 15, "keep", "takedown"},
      {0, "", 0, "replace", nullptr},
      {2, "", 0, "replace", nullptr},  // after the list's 0: not loaded
  };
  for (std::size_t k = 0; k < std::size(expected); ++k) {
    SCOPED_TRACE("slot " + std::to_string(k + 1));
    const Json& s = slots[k];
    EXPECT_EQ(s["slot"], k + 1);
    EXPECT_EQ(s["move"], expected[k].move);
    EXPECT_EQ(s["name"], expected[k].name);
    EXPECT_EQ(s["value"], expected[k].value);
    EXPECT_EQ(s["fill"], expected[k].fill);
    // The null case is split off because a null pointer cannot be compared as a text.
    if (expected[k].thrownAs == nullptr) {
      EXPECT_FALSE(s.contains("thrownAs"));
    } else {
      EXPECT_EQ(s["thrownAs"], expected[k].thrownAs);
    }
  }
}

// Each fighter has two weights: the card's own number, which make needs to write the card back,
// and the derived one the fight uses. For fighter 1 they are 250 and 231. Fighter 2 has no roster
// record, so the card's 3 counts and is shown as a class.
TEST(Show, WeightComesFromTheRosterAndTheCardKeepsItsOwn) {
  HostFolder folder;
  Card card;
  card.f1.weight = "250";  // Alpha is roster record 1, of 231 pounds
  card.f2.weight = "3";    // Bravo is in no record: weight class 3
  card.f2.manager = "2";
  folder.SetCard(card);
  const Json json = ShowJson(folder);
  const Json& f1 = json["fighters"][0];
  const Json& f2 = json["fighters"][1];
  EXPECT_EQ(f1["weight"], 250);
  EXPECT_EQ(f1["derived"]["weight"], 231);
  EXPECT_EQ(f1["derived"]["weightShown"], "231");
  EXPECT_EQ(f1["derived"]["rosterNumber"], 1);
  // Fighter 1 keeps the default manager, which is none, so the derived name is empty.
  EXPECT_EQ(f1["derived"]["cornerperson"], "");
  EXPECT_EQ(f2["weight"], 3);
  EXPECT_EQ(f2["derived"]["weightShown"], "about 280");
  EXPECT_EQ(f2["derived"]["rosterNumber"], 0);
  // The name stands here in place of the number 2 because it picks one manager record alone.
  EXPECT_EQ(f2["manager"], "Sally Second");
  EXPECT_EQ(f2["derived"]["cornerperson"], "Sally Second");
}

TEST(Show, TheSettingsAreTakenFromTheirLine) {
  HostFolder folder;
  Card card;
  // Only the first four separators divide the line, into minutes, rounds, knockdown limit and
  // bell. What follows the fourth is kept whole as "rest", even where it holds another "@@".
  card.settings = "2@@4@@0@@y@@host's own@@";
  folder.SetCard(card);
  const Json json = ShowJson(folder);
  EXPECT_EQ(json["settings"], Json::parse(R"({"minutes": 2, "rounds": 4, "knockdownLimit": 0, "savedByBell": true,
                                               "rest": "host's own@@"})"));
  EXPECT_EQ(json["derived"]["settingsLine"], "2@@4@@0@@y@@host's own@@");
  // A knockdown limit of 0 means no limit, so the derived flag is off.
  EXPECT_EQ(json["derived"]["knockdownLimitOn"], false);
}

TEST(Show, TheTextTellsEveryFieldAPersonLooksFor) {
  const testing::ToolRun run =
      testing::RunTool({"show", "--card", testing::ExamplesCard(), "--data", testing::ExamplesData()});
  ASSERT_EQ(run.status, 0) << run.err;
  // The lines come from both fighters and are looked for anywhere in the output, so their order is
  // not checked. Several follow from rules tested above: ratings 300 and 60 give 668.44916, and
  // style 4 gives the 105% share. Slots 12 to 50 are all empty and are folded into one row.
  for (const char* line : {
           "Fighter 1: Dusty Kovac, roster record 1\n",
           "  nickname      The Gary Gunner\n",
           "  hometown      Gary, Indiana\n",
           "  height        6'1\"\n",
           "  build         Muscular\n",
           "  weight        238 (from roster record 1; the card says 3)\n",
           "  gender        0 (male)\n",
           "  endurance     300\n",
           "  toughness     60\n",
           "  start health  668.44916\n",
           "  style         4 (bit 4)\n",
           "  bonuses       strike +25, power +10, grapple +5; replaced moves become strikes 105% of the time\n",
           "  cornerperson  2 Vera Quill\n",
           "        2      2  a body punch                   16  kept, strike\n",
           "        5     14  a hook kick                     6  replaced\n",
           "       11      9  a fireman's carry takedown     20  kept, takedown\n",
           "    12-50      0  -                               0  replaced\n",
           "  weight        about 320 (weight class 4; from roster record 2)\n",
           "  style         32 (bit 32)\n",
           "  cornerperson  0 (none)\n",
           "Referee: Otis Crandall\n",
           "Match: 3 rounds of 1 minute, knockdown limit 3, the bell does not save a fighter from a count\n",
           "Settings line: 1@@3@@3@@n@@\n",
       }) {
    EXPECT_NE(run.out.find(line), std::string::npos) << line;
  }
}

// The plugin's own cause, on one line, with status 1.
TEST(Show, ACardThePluginRefusesEndsWithItsCause) {
  // Each case starts from a default card and host, and `change` spoils one thing in either.
  // `cause` is only the start of the expected message, so a case may stop before the part it does
  // not pin down.
  struct Case {
    const char* what;
    std::function<void(Card&, HostData&)> change;
    const char* cause;
  };
  // The numbers sit just past a limit where there is one: manager 3 of 2 records, move 4 of 3, and
  // endurance 2000, where 1 - 2000 / 2000 makes the divisor 0. The style 1e10 is above 4294967295,
  // the largest 32-bit whole number.
  const Case cases[] = {
      {"a manager out of range", [](Card& c, HostData&) { c.f1.manager = "3"; },
       "card.cnf: fighter 1 (Alpha): manager number 3 is not a record number: the index holds 2 records"},
      {"a move out of range", [](Card& c, HostData&) { c.f2.moves = {"4"}; },
       "card.cnf: fighter 2 (Bravo), slot 1: move number 4 is not a record number: the index holds 3 records"},
      {"no start health", [](Card& c, HostData&) { c.f2.endurance = "2000"; },
       "card.cnf: fighter 2 (Bravo) has no start health: endurance 2000 and toughness 0 make its divisor 0"},
      {"three separators", [](Card& c, HostData&) { c.settings = "1@@3@@3@@n"; },
       "card.cnf: the match settings line \"1@@3@@3@@n\" has 3 of its four \"@@\" separators"},
      {"style flags beyond 32 bits", [](Card& c, HostData&) { c.f1.style = "1e10"; },
       "card.cnf: fighter 1 (Alpha): style flags 1e+10 do not fit a 32-bit whole number"},
      {"a round that never ends", [](Card& c, HostData&) { c.settings = "1e38@@3@@3@@n@@"; },
       "card.cnf: the match settings line \"1e38@@3@@3@@n@@\" asks for rounds of 1e+38 minutes "},
      {"an old host", [](Card&, HostData& d) { d.version = "1"; }, "../data/plgcvrs.dat: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Card card;
    HostData data;
    // The change is made first because the host's files are built from `data` and the card is
    // written from `card`.
    c.change(card, data);
    HostFolder folder({}, data);
    folder.SetCard(card);
    for (const bool json : {false, true}) {
      const testing::ToolRun run = testing::Show(folder, json);
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.out, "");
      // A reverse search that starts at position 0 can match only there, so this tests that the
      // error line begins with the cause.
      EXPECT_EQ(run.err.rfind(std::string("pugnora-card: ") + c.cause, 0), 0u) << run.err;
      // The first line break must be the last character, which keeps the message on one line. On
      // an empty text both sides would be npos and agree; the check above rules that out.
      EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
  }
}

TEST(Show, AMissingCardIsTheCardTheCauseNames) {
  HostFolder folder;
  // Neither the file nor its folder exists. The message names the card twice, as the cause and
  // among the paths used, and the status is 1 as for a card the plugin refuses.
  const std::string card = (folder.Root() / "nowhere" / "card.cnf").string();
  const testing::ToolRun run = testing::RunTool({"show", "--card", card, "--data", folder.DataDir()});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "pugnora-card: " + card + ": No such file or directory (card " + card + ", data " + folder.DataDir() + ")\n");
}

// The data folder given wrong where the card's own ../data holds the
// host's files: that one is named.
TEST(Show, TheCardsOwnDataFolderIsNamedWhereTheOneGivenIsWrong) {
  HostFolder folder;
  const std::string wrong = (folder.Root() / "nowhere").string();
  // lexically_normal works on the text alone and removes the "..", giving the path in the short
  // form the hint prints.
  const std::string data = (folder.Plugin() / ".." / "data").lexically_normal().string();
  const testing::ToolRun run = testing::RunTool({"show", "--card", folder.CardPath(), "--data", wrong});
  EXPECT_EQ(run.status, 1);
  // The failure is still reported for the folder that was given. The other folder is only
  // suggested, not used in its place, so the status stays 1.
  EXPECT_EQ(run.err, "pugnora-card: " + wrong + "/plgcvrs.dat: No such file or directory (card " + folder.CardPath() +
                         ", data " + wrong + "; " + data + ", the card's own ../data, holds ZEB's files: give --data " +
                         data + ")\n");
}

}  // namespace
}  // namespace pugnora::card
