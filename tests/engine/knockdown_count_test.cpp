#include "engine/engine.h"
#include "engine/strike_exchange.h"
#include "fight_fixture.h"

namespace pugnora {
namespace {

using testing::FightBout;
using testing::Lines;

// Rocco's hook takes Dmitri (20 health) to 2 %: rocked on the low-health
// rule and down on a roll of 6.
void ScriptKnockdown(FightBout& t) {
  t.F(2).health = 20;
  t.platform.Rolls({{1, 50}, {1, 100}, {10, 10}, {2, 3}, {1, 25}, {3, 10}, {3, 3}, {6, 100}});
}

const Lines kKnockdownLines = {"Rocco hits Dmitri with a left hook.", "Dmitri is rocked by the punch.",
                               "Dmitri goes down!"};

Lines With(Lines lines, std::initializer_list<std::string> more) {
  lines.insert(lines.end(), more);
  return lines;
}

TEST(Knockdown, RockLeadsToAKnockdownAndACount) {
  FightBout t;
  ScriptKnockdown(t);
  t.platform.Rolls({{5, 5}, {1, 100},  // up at "one"
                    {15, 15}});
  StrikeExchange(t.bout);
  EXPECT_EQ(t.Lines(), With(kKnockdownLines, {"Ref Mills counts: one, Dmitri gets to his feet."}));
  EXPECT_EQ(Knockdowns(t.bout, 1, 1), 1);
  EXPECT_EQ(RoundPoints(t.bout, 1, 1), 10);
  EXPECT_EQ(RoundPoints(t.bout, 2, 1), 0);
  EXPECT_NEAR(t.F(2).health, 16.9f, 1e-3);
  EXPECT_FLOAT_EQ(t.bout.clock, 1.25f + 1.5f);
  EXPECT_EQ(t.bout.count, 1);
  EXPECT_EQ(t.bout.finishKind, 0);
  // The count line has its own long pause and none of the play-by-play's.
  EXPECT_EQ(t.platform.pauses, (std::vector<float>{1000, 1000, 1000, 40000}));
  EXPECT_TRUE(t.AllDrawn());
}

// The limit counts only the knockdowns the same fighter scored in the same
// round, and stops the fight with the referee's line, no count and no points.
TEST(Knockdown, LimitStopsTheFightWithNoCountAndNoPoints) {
  struct Case {
    float mine, theirs, limitOn;
    bool stops;
  } cases[] = {{2, 0, 1, true}, {0, 2, 1, false}, {2, 0, 0, false}, {3, 0, 1, false}};
  for (const auto& c : cases) {
    FightBout t;
    t.F(2).cornerName = "Coach Ray";
    t.bout.knockdownLimitOn = c.limitOn;
    Knockdowns(t.bout, 1, 1) = c.mine;
    Knockdowns(t.bout, 2, 1) = c.theirs;
    ScriptKnockdown(t);
    if (c.stops) {
      t.platform.Keys({"x"});
    } else {
      t.platform.Rolls({{5, 5}, {1, 100}, {15, 15}});
    }
    StrikeExchange(t.bout);
    EXPECT_EQ(Knockdowns(t.bout, 1, 1), c.mine + 1);
    EXPECT_EQ(Knockdowns(t.bout, 2, 1), c.theirs);
    if (c.stops) {
      EXPECT_EQ(t.Lines(), With(kKnockdownLines, {"Ref Mills stops the fight.", "",
                                                  "The winner is Rocco via first-round technical knockout at the "
                                                  "00:00 mark."}));
      EXPECT_EQ(RoundPoints(t.bout, 1, 1), 0);
      EXPECT_EQ(t.bout.finishKind, 2);
      EXPECT_EQ(t.bout.winner, 1);
      EXPECT_EQ(t.bout.clock, 0);
    } else {
      EXPECT_EQ(t.Lines().back(), "Ref Mills counts: one, Dmitri gets to his feet.");
      EXPECT_EQ(RoundPoints(t.bout, 1, 1), 10);
      EXPECT_EQ(t.bout.finishKind, 0);
    }
    EXPECT_TRUE(t.AllDrawn()) << c.mine << " " << c.theirs << " " << c.limitOn;
  }
}

TEST(KnockdownCount, RisingAtFourTakesFiveSeconds) {
  for (float gender : {0.0f, 1.0f}) {
    FightBout t;
    t.F(2).health = 250;  // 50 %
    t.F(2).gender = gender;
    t.bout.clock = 10;
    t.platform.Rolls({{1, 5}, {100, 100}, {1, 5}, {51, 100}, {1, 5}, {99, 100}, {2, 5}, {50, 100}});
    EXPECT_EQ(KnockdownCount(t.bout), 0);
    EXPECT_EQ(t.Lines(), Lines{std::string("Ref Mills counts: one, two, three, four, Dmitri gets to ") +
                               (gender == 0 ? "his" : "her") + " feet."});
    EXPECT_EQ(t.bout.count, 4);
    EXPECT_FLOAT_EQ(t.bout.clock, 15);
    EXPECT_FLOAT_EQ(t.F(2).health, 255);
    EXPECT_EQ(t.bout.bellDuringCount, 0);
    EXPECT_EQ(t.platform.pauses, std::vector<float>(4, 40000));
    EXPECT_TRUE(t.AllDrawn());
  }
}

// With less than a second left the bell saves a fighter who stays down at
// the first number, but only when the card allows it.
TEST(KnockdownCount, BellEndsTheCountWithLessThanASecondLeft) {
  FightBout t;
  t.bout.savedByBell = 1;
  t.bout.round = 2;
  t.bout.clock = 59.5f;
  t.F(2).health = 250;
  t.platform.Rolls({{1, 5}, {100, 100}});
  t.platform.fractions.push_back(0.0f);  // the count's first second
  EXPECT_EQ(KnockdownCount(t.bout), 0);
  EXPECT_EQ(t.Lines(), Lines{"Ref Mills counts: one, the bell rings, signaling the end of round 2."});
  EXPECT_EQ(t.bout.bellDuringCount, 1);
  EXPECT_FLOAT_EQ(t.bout.clock, 60.5f);
  EXPECT_EQ(t.bout.count, 1);
  EXPECT_TRUE(t.AllDrawn());
}

TEST(KnockdownCount, BellTimeIsDrawnAtEveryNumberWhenTheCardAllowsIt) {
  FightBout t;
  t.bout.savedByBell = 1;
  t.F(2).health = 250;
  t.bout.clock = 40;
  t.platform.Rolls({{1, 5}, {100, 100}});
  t.platform.fractions.push_back(0.5f);  // 1.25 s: the bell is still far off
  t.platform.Rolls({{1, 5}, {1, 100}});
  EXPECT_EQ(KnockdownCount(t.bout), 0);
  EXPECT_EQ(t.Lines(), Lines{"Ref Mills counts: one, two, Dmitri gets to his feet."});
  EXPECT_FLOAT_EQ(t.bout.clock, 42.5f);  // the rise's 2 x 1.25 s, not the bell time
  EXPECT_EQ(t.bout.bellDuringCount, 0);
  EXPECT_TRUE(t.AllDrawn());
}

// A fighter at 0 % cannot rise; nine numbers, then "ten." and the
// referee's bell line, the winner sentence and a key, also in fast mode.
void ScriptFullCount(FightBout& t) {
  for (int n = 1; n <= 9; ++n) t.platform.Rolls({{1, 5}, {100, 100}});
}

const Lines kFullCount = {"Ref Mills counts: one, two, three, four, five, six, seven, eight, nine, ten.",
                          "Ref Mills calls for the bell.", "",
                          "The winner is Rocco via first-round knockout at the 00:59 mark."};

// With the bell not allowed to save him, a fighter down with half a second
// left in the round is counted out all the same.
TEST(KnockdownCount, FullCountToTenIsAKnockout) {
  FightBout t;
  t.F(2).health = 0;
  t.bout.clock = 59.5f;
  t.bout.fastMode = 1;
  Knockdowns(t.bout, 1, 1) = 1;
  ScriptFullCount(t);
  t.platform.Keys({"x"});
  EXPECT_EQ(KnockdownCount(t.bout), 1);
  EXPECT_EQ(t.Lines(), kFullCount);
  EXPECT_EQ(t.bout.winner, 1);
  EXPECT_EQ(t.bout.count, 9);
  EXPECT_FLOAT_EQ(t.bout.clock, 59.5f);  // a knockout that stands adds no time
  EXPECT_EQ(t.bout.bellDuringCount, 0);
  EXPECT_EQ(Knockdowns(t.bout, 1, 1), 1);
  EXPECT_EQ(t.platform.waits, 1);
  EXPECT_EQ(t.platform.pauses, std::vector<float>(9, 40000));
  EXPECT_TRUE(t.AllDrawn());
}

// "c" overrules the knockout: the fall counts as a second knockdown, the
// clock moves 12.5 s, and the fight goes on below the winner sentence.
TEST(KnockdownCount, CancelledKnockoutGoesOn) {
  FightBout t;
  t.bout.fastMode = 1;
  ScriptKnockdown(t);
  ScriptFullCount(t);
  t.platform.Keys({"c"});
  t.platform.Rolls({{10, 15}});
  StrikeExchange(t.bout);
  EXPECT_EQ(t.bout.finishKind, 0);
  EXPECT_EQ(t.bout.winner, 1);
  EXPECT_EQ(Knockdowns(t.bout, 1, 1), 2);
  EXPECT_EQ(RoundPoints(t.bout, 1, 1), 10);
  EXPECT_FLOAT_EQ(t.bout.clock, 12.5f + 1.0f);
  EXPECT_TRUE(t.AllDrawn());

  t.platform.Rolls({{1, 50}, {100, 100}, {10, 10}, {4, 5}, {10, 10}, {1, 15}});
  StrikeExchange(t.bout);
  Lines expected = kKnockdownLines;
  expected.insert(expected.end(), kFullCount.begin(), kFullCount.end());
  expected.back() = "The winner is Rocco via first-round knockout at the 00:00 mark.";
  expected.push_back("Rocco misses a left hook.");
  EXPECT_EQ(t.Lines(), expected);
}

TEST(KnockdownCount, OnlyLowerCaseCCancels) {
  FightBout t;
  t.bout.fastMode = 1;
  t.F(2).health = 0;
  ScriptFullCount(t);
  t.platform.Keys({"C"});
  EXPECT_EQ(KnockdownCount(t.bout), 1);
  EXPECT_EQ(t.bout.clock, 0);
}

// A count ended by the bell leaves the clock where the count put it.
TEST(Knockdown, BellDuringTheCountEndsTheExchangeWithoutMoreTime) {
  FightBout t;
  t.bout.savedByBell = 1;
  t.bout.clock = 59.5f;
  ScriptKnockdown(t);
  t.platform.Rolls({{1, 5}, {100, 100}});
  t.platform.fractions.push_back(0.0f);
  StrikeExchange(t.bout);
  EXPECT_EQ(t.Lines(), With(kKnockdownLines, {"Ref Mills counts: one, the bell rings, signaling the end of round 1."}));
  EXPECT_EQ(t.bout.bellDuringCount, 1);
  EXPECT_FLOAT_EQ(t.bout.clock, 60.5f);
  EXPECT_EQ(t.bout.finishKind, 0);
  EXPECT_TRUE(t.AllDrawn());
}

}  // namespace
}  // namespace pugnora
