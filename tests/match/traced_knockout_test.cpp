// A knockout traced from the random sequence: round 2, a miss, a block and
// a drive to the ropes, then slot 17's left hook rocks the battered
// defender, puts him down, and he is counted out.
#include "fight_fixture.h"
#include "match/round_loop.h"

namespace pugnora {
namespace {

using testing::FightBout;
using testing::Lines;

TEST(TracedKnockout, RoundTwoLineByLine) {
  FightBout t;
  Bout& b = t.bout;
  t.FillSlots(1, "a jab", 5);
  t.F(1).moveName[17] = "a left hook";
  t.F(1).moveValue[17] = 10;
  t.F(1).health = 480;
  t.F(2).health = 20;  // 4 %: what round 1 left of him
  b.round = 2;
  b.roundCount = 3;
  b.exchangesSinceMove = 2;
  RoundPoints(b, 1, 1) = 10;
  RoundPoints(b, 2, 1) = 5;

  t.platform.Keys({"", "", "", "", "x"});
  t.platform.Rolls({
      {4, 5},  // Rocco opens, no circling line
      // Dmitri takes the initiative and misses (a 4 % attacker has no threshold
      // and no desperation luck on a 10).
      {9, 10}, {30, 60}, {1, 50}, {100, 100}, {10, 10}, {5, 5}, {10, 10}, {8, 15},
      // Rocco takes it back; his jab is blocked (he is the healthier: Roll(10) < 3).
      {10, 10}, {2, 60}, {3, 50}, {60, 100}, {10, 10}, {2, 5}, {1, 10}, {1, 3}, {2, 3}, {5, 15},
      {10, 100},  // the fourth exchange: driven toward the ropes
  });
  t.platform.fractions.push_back(0.5f);
  t.platform.Rolls({
      // Slot 17, hit 30 below 45.5, "hits", damage 9.3 leaves 1 %: rocked, down.
      {1, 10}, {60, 60}, {17, 50}, {30, 100}, {10, 10}, {2, 3}, {13, 25}, {2, 10}, {3, 3}, {50, 100},
  });
  for (int n = 1; n <= 9; ++n) t.platform.Rolls({{3, 5}, {100, 100}});

  RunRounds(b);

  EXPECT_EQ(b.finishKind, 1);
  EXPECT_EQ(b.winner, 1);
  EXPECT_EQ(b.round, 2);
  EXPECT_EQ(Knockdowns(b, 1, 2), 1);
  EXPECT_EQ(RoundPoints(b, 1, 2), 10);
  EXPECT_EQ(RoundPoints(b, 2, 2), 0);
  EXPECT_FLOAT_EQ(b.clock, 2.3f);
  EXPECT_EQ(b.count, 9);
  EXPECT_EQ(b.ringPosition, 3);
  EXPECT_EQ(t.F(1).punchesLanded, 1);
  EXPECT_FLOAT_EQ(t.F(1).health, 478);
  EXPECT_NEAR(t.F(2).health, 18 - 9.3f + 27, 1e-3);
  EXPECT_TRUE(t.AllDrawn());
  EXPECT_TRUE(t.platform.keys.empty());

  const Lines screen = {
      "Round 2 of 3",
      "Rocco  ( 95 % )  -  10 -  10",
      "Dmitri ( 7 % )   -  5  -  5",
      "Time: 00:57" + std::string(45, ' ') + "They are near the ropes.",
      std::string(80, '\xC4'),
      "The bell rings.",
      "Dmitri misses a left hook.",
      "Dmitri blocks a jab by Rocco.",
      "Rocco drives Dmitri toward the ropes.",
      "Rocco hits Dmitri with a left hook.",
      "Dmitri is rocked by the punch.",
      "Dmitri goes down!",
      "Ref Mills counts: one, two, three, four, five, six, seven, eight, nine, ten.",
      "Ref Mills calls for the bell.",
      "",
      "The winner is Rocco via second-round knockout at the 00:02 mark.",
  };
  for (int r = 1; r <= 24; ++r) {
    const std::string expected = r <= static_cast<int>(screen.size()) ? screen[r - 1] : "";
    EXPECT_EQ(t.platform.Row(r), expected) << "row " << r;
  }
  EXPECT_EQ(t.platform.Row(25), std::string(32, ' ') + "ZEB Pugnora v1.0");
  // The announcement was on the screen while the program waited for the key.
  ASSERT_EQ(t.platform.screensAtWait.size(), 1u);
  EXPECT_EQ(t.platform.screensAtWait[0][15], screen[15]);

  std::vector<float> pauses(7, 1000);
  pauses.insert(pauses.end(), 9, 40000);
  pauses.insert(pauses.end(), 3, 1000);
  EXPECT_EQ(t.platform.pauses, pauses);
}

}  // namespace
}  // namespace pugnora
