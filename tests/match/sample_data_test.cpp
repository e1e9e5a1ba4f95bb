// The sample host installation under examples/ read by the plugin's own
// readers: every index offset lands on its record and the card gives the
// fighters, moves and settings it was made with.
#include <gtest/gtest.h>

#include "match/match_flow.h"
#include "sample_installation.h"

namespace pugnora::testing {
namespace {

class SampleData : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallSample(t.platform);
    LoadMatch(b);
  }
  TestBout t;
  Bout& b = t.bout;
};

TEST_F(SampleData, EveryFileHasCrLfLines) {
  for (const auto* files : {&t.platform.dataFiles, &t.platform.pluginFiles}) {
    for (const auto& [name, bytes] : *files) {
      ASSERT_FALSE(bytes.empty()) << name;
      EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << name;
      for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
          EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << name << " byte " << i;
        }
      }
    }
  }
}

TEST_F(SampleData, IndexesPointAtTheRecordNames) {
  ASSERT_EQ(b.rosterCount, 12);
  EXPECT_EQ(b.rosterName[1], "Dusty Kovac");
  EXPECT_EQ(b.rosterName[12], "Bull Garrity");
  EXPECT_EQ(b.moveCount, 40);
  EXPECT_EQ(b.managerCount, 4);
}

TEST_F(SampleData, CardGivesBothFightersFromTheRoster) {
  const Fighter& f1 = FighterAt(b, 1);
  const Fighter& f2 = FighterAt(b, 2);
  EXPECT_EQ(f1.name, "Dusty Kovac");
  EXPECT_EQ(f1.rosterNumber, 1);
  EXPECT_EQ(f1.weight, 238);  // the roster's weight replaces the card's class 3
  EXPECT_EQ(f1.cornerName, "Vera Quill");
  EXPECT_EQ(f1.styleFlags, 4);
  EXPECT_EQ(f2.name, "Marco Reyes");
  EXPECT_EQ(f2.rosterNumber, 2);
  EXPECT_EQ(f2.weight, 4);  // a weight class in the roster
  EXPECT_EQ(f2.cornerName, "");
  EXPECT_EQ(f2.styleFlags, 32);
  EXPECT_EQ(b.refereeName, "Otis Crandall");
  EXPECT_EQ(b.roundMinutes, 1);
  EXPECT_EQ(b.roundCount, 3);
  EXPECT_EQ(b.knockdownLimit, 3);
  EXPECT_EQ(b.knockdownLimitOn, 1);
  EXPECT_EQ(b.savedByBell, 0);
}

// Slots in card order; values above 1024 come back reduced, 1024 stays.
TEST_F(SampleData, RepertoiresComeFromTheMovesFile) {
  const Fighter& f1 = FighterAt(b, 1);
  const std::pair<std::string, float> f1Moves[] = {
      {"a stiff jab", 12}, {"a body punch", 16}, {"a straight punch", 18}, {"a haymaker punch", 1024},
      {"a hook kick", 6},  {"a leaping uppercut", 20}, {"a short hook", 14}, {"Jab Flurry", 16},
      {"a DDT", 25},       {"a clothesline", 15}, {"a fireman's carry takedown", 20},
  };
  for (std::size_t slot = 1; slot <= std::size(f1Moves); ++slot) {
    EXPECT_EQ(f1.moveName[slot], f1Moves[slot - 1].first) << "slot " << slot;
    EXPECT_EQ(f1.moveValue[slot], f1Moves[slot - 1].second) << "slot " << slot;
  }
  EXPECT_EQ(f1.moveName[std::size(f1Moves) + 1], "");
  const Fighter& f2 = FighterAt(b, 2);
  EXPECT_EQ(f2.moveName[6], "a running spear");
  EXPECT_EQ(f2.moveValue[6], 36);
  EXPECT_EQ(f2.moveName[12], "a German suplex");
}

TEST_F(SampleData, StartHealthGivesAFightOfSomeRounds) {
  SetStartHealth(b);
  EXPECT_NEAR(FighterAt(b, 1).healthMax, 668.4f, 0.1f);
  EXPECT_NEAR(FighterAt(b, 2).healthMax, 694.4f, 0.1f);
}

}  // namespace
}  // namespace pugnora::testing
