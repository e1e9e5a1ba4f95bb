/*
 * Checks how a match card and the host's data files become the two fighters of a Bout, then how
 * FillRepertoires replaces moves, how SetStartHealth sets health and how ParseMatchSettings splits
 * the settings line. Tests of the card go through Load, which installs the fixture in memory and
 * runs the loading steps in order. Tests of the fill script its random draws beforehand and then
 * expect the queue to be empty, which pins the number of draws as well as their results. Fighters
 * and slots count from 1.
 */
#include "hostdata/match_card.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "host_fixture.h"
#include "hostdata/roster.h"
#include "match/match_flow.h"

namespace pugnora {
namespace {

using testing::Card;
using testing::HostData;
using testing::RollOf;
using testing::TestBout;

// Loads the card and host data as the match flow does, without the fill.
std::string Load(TestBout& t, const Card& card = {}, const HostData& data = {}) {
  // The indexes must be in place before LoadMatchCard, which looks up moves, managers and
  // wrestlers while it reads. It returns the settings line as text, not yet parsed.
  testing::InstallMatch(t.platform, card, data);
  SizeRosterTables(t.bout);
  LoadRosterIndexes(t.bout);
  return LoadMatchCard(t.bout);
}

// Scripts the fill of `slots` replaced slots: each a Roll(100) of `r`, then
// the pick `k` of Roll(n).
void ScriptFill(TestBout& t, int slots, int r, int k, int n) {
  // The pick counts from 1: with a strike roll, k = 4 of n = 4 gives "an uppercut". n must be 4
  // for a strike and 2 for a takedown.
  for (int s = 0; s < slots; ++s) t.platform.Rolls({{r, 100}, {k, n}});
}

TEST(MatchCard, ReadsBothFightersTheRefereeAndTheSettingsLine) {
  TestBout t;
  Card card;
  card.f1.endurance = "1000";
  card.f1.manager = "2";
  card.f1.toughness = "250";
  card.f1.gender = "1";
  card.f1.style = "36";
  card.f2.weight = "4";
  card.settings = "2@@4@@3@@y@@rest";
  // The line comes back whole, with the text after its fourth separator.
  EXPECT_EQ(Load(t, card), "2@@4@@3@@y@@rest");
  const Fighter& f1 = t.bout.fighter[1];
  const Fighter& f2 = t.bout.fighter[2];
  EXPECT_EQ(f1.name, "Alpha");
  EXPECT_FLOAT_EQ(f1.enduranceRating, 1000);
  EXPECT_FLOAT_EQ(f1.managerNumber, 2);
  // Manager numbers count from 1, so 2 is the second record; fighter 2's number 0 below leaves the
  // corner name empty.
  EXPECT_EQ(f1.cornerName, "Sally Second");
  EXPECT_FLOAT_EQ(f1.toughnessRating, 250);
  EXPECT_EQ(f1.nickname, "The First");
  EXPECT_FLOAT_EQ(f1.gender, 1);
  EXPECT_EQ(f1.hometown, "Northtown");
  EXPECT_EQ(f1.height, "6'1\"");
  EXPECT_EQ(f1.build, "Lean");
  EXPECT_FLOAT_EQ(f1.styleFlags, 36);
  EXPECT_FLOAT_EQ(f1.moveNumber[1], 1);
  EXPECT_FLOAT_EQ(f1.moveNumber[2], 2);
  EXPECT_EQ(f1.moveName[1], "a stiff jab");
  EXPECT_FLOAT_EQ(f1.moveValue[1], 20);
  EXPECT_EQ(f1.moveName[2], "a flying clothesline");
  EXPECT_FLOAT_EQ(f1.moveValue[2], 30);
  EXPECT_EQ(f1.moveName[3], "");
  EXPECT_EQ(f2.name, "Bravo");
  EXPECT_EQ(f2.cornerName, "");
  EXPECT_EQ(f2.moveName[1], "a body punch");
  // Bravo has no roster record, so the card's own weight stands.
  EXPECT_FLOAT_EQ(f2.weight, 4);
  EXPECT_EQ(f2.nickname, "The Second");
  EXPECT_EQ(f2.build, "Stocky");
  EXPECT_EQ(t.bout.refereeName, "Ref Reilly");
}

// The second case has Alpha as records 1 and 3, and the later one wins: weight 240, roster number
// 3. Without a match, or with an empty roster, the card's weight of 250 stays and the roster
// number is 0.
TEST(MatchCard, WeightAndRosterNumberFromTheLastRecordOfTheName) {
  struct Case {
    std::vector<testing::Wrestler> wrestlers;
    float weight;
    float rosterNumber;
  } cases[] = {
      {{{"Alpha", "231"}, {"Charlie", "199"}}, 231, 1},
      {{{"Alpha", "231"}, {"Charlie", "199"}, {"Alpha", "240"}}, 240, 3},
      {{{"Charlie", "199"}, {"alpha", "231"}, {"Alpha ", "232"}}, 250, 0},  // the whole name, case and all
      {{}, 250, 0},
  };
  for (const Case& c : cases) {
    TestBout t;
    HostData data;
    data.wrestlers = c.wrestlers;
    Load(t, {}, data);
    EXPECT_FLOAT_EQ(t.bout.fighter[1].weight, c.weight);
    EXPECT_FLOAT_EQ(t.bout.fighter[1].rosterNumber, c.rosterNumber);
    EXPECT_FLOAT_EQ(t.bout.fighter[2].weight, 250) << "Bravo is in no record";
    EXPECT_FLOAT_EQ(t.bout.fighter[2].rosterNumber, 0);
  }
}

// The subtraction happens once and only above 1024: 1024 stays, 1025 becomes 1, and 2050 becomes
// 1026 rather than 2. A negative value is left as it is.
TEST(MatchCard, MoveValuesAbove1024Lose1024) {
  TestBout t;
  Card card;
  card.f1.moves = {"1", "2", "3", "4"};
  HostData data;
  data.moves = {{"a jab", "1024"}, {"a jab", "1025"}, {"a jab", "2050"}, {"a jab", "-3"}};
  Load(t, card, data);
  const Fighter& f = t.bout.fighter[1];
  EXPECT_FLOAT_EQ(f.moveValue[1], 1024);
  EXPECT_FLOAT_EQ(f.moveValue[2], 1);
  EXPECT_FLOAT_EQ(f.moveValue[3], 1026);
  EXPECT_FLOAT_EQ(f.moveValue[4], -3);
}

// The zero in slot 2 stops the name lookup, not the reading: slot 3 still holds its number 2 from
// the card, but its name stays empty.
TEST(MatchCard, TheFirstMoveNumberZeroEndsTheList) {
  TestBout t;
  Card card;
  card.f1.moves = {"1", "0", "2", "3"};
  Load(t, card);
  EXPECT_EQ(t.bout.fighter[1].moveName[1], "a stiff jab");
  for (int slot = 2; slot <= kSlots; ++slot) EXPECT_EQ(t.bout.fighter[1].moveName[slot], "") << slot;
  EXPECT_FLOAT_EQ(t.bout.fighter[1].moveNumber[3], 2);
}

TEST(MatchCard, AFirstMoveNumberZeroGivesFiftyGenericMoves) {
  TestBout t;
  Card card;
  card.f1.moves = {"0"};
  Load(t, card);
  // Fighter 1 has no style bit: a share of 65. The first 25 slots are
  // strikes by Roll(100) = 64, the rest takedowns by Roll(100) = 65.
  const char* strikes[] = {"a left hook", "a roundhouse right", "a jab", "an uppercut"};
  // The picks cycle through 1 to 4, so slot 5 draws pick 1 again and must get the first strike, "a
  // left hook".
  for (int slot = 1; slot <= 25; ++slot) t.platform.Rolls({{64, 100}, {(slot - 1) % 4 + 1, 4}});
  // Even slots pick 1, the single-leg takedown, and odd slots pick 2, the double-leg one.
  for (int slot = 26; slot <= 50; ++slot) t.platform.Rolls({{65, 100}, {slot % 2 + 1, 2}});
  // Fighter 2's slot 1 is "a body punch", which the fill keeps without a draw, so 49 slots remain.
  ScriptFill(t, 49, 1, 4, 4);  // fighter 2's slots 2 to 50, after fighter 1's
  FillRepertoires(t.bout);
  // All 198 scripted draws must be used: two for each of fighter 1's 50 slots and fighter 2's 49.
  EXPECT_TRUE(t.platform.fractions.empty());
  const Fighter& f = t.bout.fighter[1];
  for (int slot = 1; slot <= 25; ++slot) {
    EXPECT_EQ(f.moveName[slot], strikes[(slot - 1) % 4]) << slot;
    EXPECT_FLOAT_EQ(f.moveValue[slot], 10) << slot;
  }
  for (int slot = 26; slot <= 50; ++slot) {
    EXPECT_EQ(f.moveName[slot], slot % 2 ? "a double-leg takedown" : "a single-leg takedown") << slot;
    EXPECT_FLOAT_EQ(f.moveValue[slot], 10) << slot;
  }
  EXPECT_EQ(t.bout.fighter[2].moveName[1], "a body punch");
  EXPECT_EQ(t.bout.fighter[2].moveName[2], "an uppercut");
}

// A bout whose fighter 2 has only protected moves, so that every draw of a
// fill belongs to fighter 1.
void PrepareFill(TestBout& t, float styleFlags, const std::vector<std::string_view>& names) {
  Fighter& f1 = t.bout.fighter[1];
  f1.styleFlags = styleFlags;
  for (int slot = 1; slot <= kSlots; ++slot) {
    f1.moveName[slot] = slot <= static_cast<int>(names.size()) ? names[slot - 1] : "a jab";
    // The fill gives a replaced move the value 10, so a 33 left afterwards marks a slot it did not
    // touch.
    f1.moveValue[slot] = 33;
    t.bout.fighter[2].moveName[slot] = "a jab";
  }
}

// A name is kept if it contains "spear", "jab", "punch" or "takedown" in lower case, anywhere in
// it: "jab" alone is kept, while "a Jab" and "PUNCH" are replaced. The slots after the tenth hold
// "a jab" and take no draws.
TEST(RepertoireFill, OnlyTheFourTextsProtectAMove) {
  const std::vector<std::string_view> names = {"a spear", "a Spear", "a Jab", "a big punch", "a takedown",
                                               "a left hook", "an uppercut", "a roundhouse", "PUNCH", "jab"};
  TestBout t;
  PrepareFill(t, 0, names);
  ScriptFill(t, 6, 1, 1, 4);  // Spear, Jab, left hook, uppercut, roundhouse, PUNCH
  FillRepertoires(t.bout);
  EXPECT_TRUE(t.platform.fractions.empty());
  const Fighter& f = t.bout.fighter[1];
  const char* expected[] = {"a spear",     "a left hook", "a left hook", "a big punch", "a takedown",
                            "a left hook", "a left hook", "a left hook", "a left hook", "jab"};
  // The values tell a replaced move from a kept one where the names cannot: slot 6 is "a left
  // hook" before and after, but its value falls from 33 to 10.
  const float values[] = {33, 10, 10, 33, 33, 10, 10, 10, 10, 33};
  for (int slot = 1; slot <= 10; ++slot) {
    EXPECT_EQ(f.moveName[slot], expected[slot - 1]) << slot;
    EXPECT_FLOAT_EQ(f.moveValue[slot], values[slot - 1]) << slot;
  }
}

// Each case is tried on both sides of its limit: with style 512 a roll of 39 gives a strike and 40
// a takedown. Bits 4 and 32 together end at 74, not at the 100 of bit 4 alone, so the limit of a
// combination cannot be read off one of its bits.
TEST(RepertoireFill, StrikeSharesOfTheStyleBits) {
  struct Case {
    float styleFlags;
    int lastStrikeRoll;  // the highest Roll(100) that still gives a strike
  } cases[] = {{0, 64}, {4, 100}, {512, 39}, {4 + 32, 74}, {1 + 2 + 8 + 64 + 1024, 64}};
  for (const Case& c : cases) {
    for (int r : {c.lastStrikeRoll, c.lastStrikeRoll + 1}) {
      // With style 4 every roll up to 100 is a strike, so there is no roll beyond the limit to
      // try.
      if (r > 100) continue;
      TestBout t;
  PrepareFill(t, c.styleFlags, {"a hook"});
      t.platform.Rolls({{r, 100}});
      // The first roll decides how many sides the second has, four strikes or two takedowns, so
      // the script has to branch as the fill does.
      if (r <= c.lastStrikeRoll) {
        t.platform.Rolls({{2, 4}});
      } else {
        t.platform.Rolls({{2, 2}});
      }
      FillRepertoires(t.bout);
      EXPECT_TRUE(t.platform.fractions.empty());
      EXPECT_EQ(t.bout.fighter[1].moveName[1], r <= c.lastStrikeRoll ? "a roundhouse right" : "a double-leg takedown")
          << "style " << c.styleFlags << " roll " << r;
    }
  }
}

// Unlike the strike shares, the bonuses of several bits add up: 4 + 32 gives 25 + 5 = 30 for
// strikes, 10 + 5 = 15 for power and 5 + 20 = 25 for grappling. Style -1 gives the sum of all six
// rows with a bonus.
TEST(RepertoireFill, StyleBonuses) {
  struct Case {
    float styleFlags;
    float strike, power, grapple;
  } cases[] = {
      {0, 0, 0, 0},
      {4, 25, 10, 5},
      {16, 10, 5, 5},
      {32, 5, 5, 20},
      {128, 5, 5, 15},
      {256, 15, 10, 5},
      {512, 10, 5, 10},
      {4 + 32, 30, 15, 25},
      {1 + 2 + 8 + 64 + 1024 + 2048, 0, 0, 0},
      {-1, 70, 40, 60},  // every bit of the 32-bit whole number is set
      {3.6f, 25, 10, 5}, // rounded to 4
  };
  for (const Case& c : cases) {
    TestBout t;
  // With no names given, each slot holds "a jab", so the fill needs no scripted draws.
  PrepareFill(t, c.styleFlags, {});
    // A fill that added to the old bonus instead of setting it would give 99 for style 0, not 0.
    t.bout.fighter[1].strikeBonus = 99;  // the fill gives the bonuses their start values
    FillRepertoires(t.bout);
    const Fighter& f = t.bout.fighter[1];
    EXPECT_FLOAT_EQ(f.strikeBonus, c.strike) << c.styleFlags;
    EXPECT_FLOAT_EQ(f.powerBonus, c.power) << c.styleFlags;
    EXPECT_FLOAT_EQ(f.grappleBonus, c.grapple) << c.styleFlags;
    EXPECT_FLOAT_EQ(t.bout.fighter[2].strikeBonus, 0);
  }
}

TEST(RepertoireFill, FighterOneDrawsFirstAndEachSlotDrawsItsKindAfterItsRoll) {
  TestBout t;
  PrepareFill(t, 0, {"a hook", "a hook"});
  // Fighter 2's one open slot is his last, and its draws come after both of fighter 1's.
  t.bout.fighter[2].moveName[50] = "a headlock";
  // Read in pairs: 10 is a strike and pick 4 the uppercut; 90 is a takedown and pick 1 the
  // single-leg; 90 again, and pick 2 the double-leg. Drawing all the kinds first would use up
  // these numbers in another order.
  t.platform.Rolls({{10, 100}, {4, 4}, {90, 100}, {1, 2}, {90, 100}, {2, 2}});
  FillRepertoires(t.bout);
  EXPECT_TRUE(t.platform.fractions.empty());
  EXPECT_EQ(t.bout.fighter[1].moveName[1], "an uppercut");
  EXPECT_EQ(t.bout.fighter[1].moveName[2], "a single-leg takedown");
  EXPECT_EQ(t.bout.fighter[2].moveName[50], "a double-leg takedown");
}

TEST(RepertoireFill, RedoneOnACopyOfTheLoadedBoutItGivesTheSameRepertoire) {
  TestBout t;
  Card card;
  card.f1.style = "4";
  Load(t, card);
  // The copy has to be taken before the fill: generic moves such as "a jab" are themselves
  // protected, so a second fill of the same bout would not draw for them again.
  const Bout loaded = t.bout;
  // Each fighter keeps one move, "a stiff jab" and "a body punch", and has 49 slots replaced. The
  // flying clothesline in fighter 1's slot 2 is not protected.
  ScriptFill(t, 49 + 49, 50, 3, 4);
  FillRepertoires(t.bout);
  Bout again = loaded;
  ScriptFill(t, 49 + 49, 50, 3, 4);
  FillRepertoires(again);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(again.fighter[i].moveName, t.bout.fighter[i].moveName);
    EXPECT_EQ(again.fighter[i].moveValue, t.bout.fighter[i].moveValue);
    EXPECT_FLOAT_EQ(again.fighter[i].strikeBonus, t.bout.fighter[i].strikeBonus);
  }
  EXPECT_FLOAT_EQ(again.fighter[1].strikeBonus, 25);
}

TEST(MatchCard, StartHealthFromTheCardRatings) {
  struct Case {
    const char* endurance;
    const char* toughness;
    float health;
  } cases[] = {{"0", "0", 500}, {"1000", "250", 2000}};
  for (const Case& c : cases) {
    TestBout t;
    Card card;
    card.f2.endurance = c.endurance;
    card.f2.toughness = c.toughness;
    Load(t, card);
    SetStartHealth(t.bout);
    EXPECT_FLOAT_EQ(t.bout.fighter[2].health, c.health);
    EXPECT_FLOAT_EQ(t.bout.fighter[2].healthMax, c.health);
    // Fighter 1 keeps the default ratings of 0 in both cases, so his 500 shows that fighter 2's
    // ratings do not reach him.
    EXPECT_FLOAT_EQ(t.bout.fighter[1].health, 500);
  }
}

TEST(MatchCard, ARefereeWithACommaShiftsTheReadsByOneLine) {
  TestBout t;
  Card card;
  card.referee = "Ref Reilly, Jr.";
  EXPECT_EQ(Load(t, card), "card line 220");
  EXPECT_EQ(t.bout.refereeName, "Ref Reilly");
}

TEST(MatchCard, LinesAfter221AreNeverRead) {
  TestBout t;
  testing::InstallMatch(t.platform);
  // The second extra line has four separators and would pass as settings, so reading too far would
  // show in the result.
  t.platform.pluginFiles["card.cnf"] += "not a card line\r\n@@@@@@@@\r\n";
  SizeRosterTables(t.bout);
  LoadRosterIndexes(t.bout);
  EXPECT_EQ(LoadMatchCard(t.bout), "1@@3@@3@@n@@");
}

// The cause of loading `card` cut after its first `lines` lines, with or
// without managers.dat.
std::string CutCardCause(std::size_t lines, bool managers = true, const Card& card = {}) {
  TestBout t;
  testing::InstallMatch(t.platform, card);
  std::vector<std::string> cut = testing::CardLines(card);
  cut.resize(lines);
  t.platform.pluginFiles["card.cnf"] = testing::CrLfLines(cut);
  if (!managers) t.platform.dataFiles.erase("managers.dat");
  // These two steps run outside ExpectProgramEnd: they must succeed even without managers.dat, so
  // that the returned cause is LoadMatchCard's own.
  SizeRosterTables(t.bout);
  LoadRosterIndexes(t.bout);
  return testing::ExpectProgramEnd([&] { LoadMatchCard(t.bout); }).cause;
}

// A card that ends early fails at the first line it lacks, read as that
// line is read.
TEST(MatchCard, ACardCutShortFailsAtTheFirstLineItLacks) {
  const std::pair<std::size_t, std::string> cuts[] = {
      {0, "a number"},   {1, "a text line"},   {3, "a number"},   {91, "a number"},     {92, "a text line"},
      {182, "a number"}, {183, "a text item"}, {184, "a number"}, {186, "a text line"}, {220, "a text line"}};
  for (const auto& [lines, read] : cuts) {
    EXPECT_EQ(CutCardCause(lines), "card.cnf: the file ends before " + read + " at line " + std::to_string(lines + 1));
  }
}

// Each fighter's cornerperson is looked up as soon as the fighter's block is
// read, before the card's next line.
TEST(MatchCard, EachCornerpersonIsLookedUpRightAfterTheFightersBlock) {
  EXPECT_EQ(CutCardCause(91, false), "card.cnf: the file ends before a number at line 92");
  EXPECT_EQ(CutCardCause(92, false), "../data/managers.dat: No such file or directory");
  Card card;
  card.f2.manager = "3";
  EXPECT_EQ(CutCardCause(182, true, card), "card.cnf: the file ends before a number at line 183");
  EXPECT_EQ(CutCardCause(183, true, card),
            "card.cnf: fighter 2 (Bravo): manager number 3 is not a record number: the index holds 2 records");
}

std::string FileText(const std::filesystem::path& path) {
  // The bytes must arrive unchanged, since the index files address records by byte offset.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(MatchCard, TheExampleMatchLoads) {
  const std::filesystem::path examples = PUGNORA_EXAMPLES_DIR;
  // The example files are optional: without a card the test is skipped, not failed.
  if (!std::filesystem::exists(examples / "plugin" / "card.cnf")) GTEST_SKIP() << "no example match";
  TestBout t;
  t.platform.pluginFiles["card.cnf"] = FileText(examples / "plugin" / "card.cnf");
  for (const auto& entry : std::filesystem::directory_iterator(examples / "data")) {
    t.platform.dataFiles[entry.path().filename().string()] = FileText(entry.path());
  }
  // More draws than a fill can need, which is 200 if it replaces each of the 100 slots.
  for (int k = 0; k < 400; ++k) t.platform.fractions.push_back(0.5f);
  LoadMatch(t.bout);
  FillRepertoires(t.bout);
  SetStartHealth(t.bout);
  EXPECT_EQ(t.platform.waits, 0);
  EXPECT_GT(t.bout.rosterCount, 0);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_FALSE(t.bout.fighter[i].name.empty());
    // After the fill no slot may be empty, whether its move came from the card or was generic.
    for (int slot = 1; slot <= kSlots; ++slot) EXPECT_FALSE(t.bout.fighter[i].moveName[slot].empty());
  }
}

// The bell is on for exactly "y": "Y", "yes" and " y" leave it off. The knockdown limit is on for
// a number other than 0, so -1 counts as on. Words after a number are ignored, an empty field
// reads as 0, and so does "@5", which does not start with a number.
TEST(MatchSettings, TheFourFields) {
  struct Case {
    const char* line;
    float minutes, rounds, limit, limitOn, bell;
  } cases[] = {
      {"2@@4@@3@@y@@", 2, 4, 3, 1, 1},
      {"1@@3@@0@@y@@", 1, 3, 0, 0, 1},
      {"1@@3@@3@@Y@@", 1, 3, 3, 1, 0},
      {"1@@3@@3@@yes@@", 1, 3, 3, 1, 0},
      {"1@@3@@3@@ y@@", 1, 3, 3, 1, 0},
      {"@@@@@@@@", 0, 0, 0, 0, 0},
      {" 2.5 min@@ 12 rounds@@-1@@y@@rest@@is@@not read", 2.5f, 12, -1, 1, 1},
      {"1@@@5@@2@@y@@", 1, 0, 2, 1, 1},  // the third "@" belongs to field 2, "@5"
  };
  for (const Case& c : cases) {
    TestBout t;
    ParseMatchSettings(t.bout, c.line);
    EXPECT_FLOAT_EQ(t.bout.roundMinutes, c.minutes) << c.line;
    EXPECT_FLOAT_EQ(t.bout.roundCount, c.rounds) << c.line;
    EXPECT_FLOAT_EQ(t.bout.knockdownLimit, c.limit) << c.line;
    EXPECT_FLOAT_EQ(t.bout.knockdownLimitOn, c.limitOn) << c.line;
    EXPECT_FLOAT_EQ(t.bout.savedByBell, c.bell) << c.line;
  }
}

TEST(MatchSettings, FewerThanFourSeparatorsFail) {
  // The last line looks complete, but its first "@" is single, which leaves three separators.
  for (const char* line : {"1@@3@@3@@y", "", "1@3@@3@@y@@"}) {
    TestBout t;
    auto end = testing::ExpectProgramEnd([&] { ParseMatchSettings(t.bout, line); });
    EXPECT_EQ(end.status, 1);
    EXPECT_NE(end.cause.find("card.cnf: the match settings line"), std::string::npos) << end.cause;
  }
}

}  // namespace
}  // namespace pugnora
