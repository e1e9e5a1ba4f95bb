#include "engine/takedowns.h"
#include "engine/strike_exchange.h"
#include "fight_fixture.h"

namespace pugnora {
namespace {

using testing::FightBout;
using testing::Lines;

const char* const kRestart[] = {"Ref Mills orders both to their feet.", "Ref Mills continues the fight."};

Lines WithRestart(Lines lines) {
  lines.insert(lines.end(), std::begin(kRestart), std::end(kRestart));
  return lines;
}

// Only the five strike words, written in lower case, make a strike.
TEST(StrikeExchange, StrikeWordsDecideTheMove) {
  struct Case {
    const char* move;
    bool strike;
  } cases[] = {{"a jab", true},         {"a roundhouse right", true}, {"a body punch", true},
               {"an uppercut", true},   {"a left hook", true},        {"a single-leg takedown", false},
               {"a spear", false},      {"a Jab", false},             {"a Roundhouse kick", false}};
  for (const auto& c : cases) {
    FightBout t;
    t.FillSlots(1, c.move, 10);
    if (c.strike) {
      t.platform.Rolls({{1, 50}, {100, 100}, {10, 10}, {4, 5}, {10, 10}, {1, 15}});
    } else {
      t.platform.Rolls({{1, 50}, {100, 100}, {1, 3}});
    }
    StrikeExchange(t.bout);
    const std::string move = c.move;
    EXPECT_EQ(t.Lines(), c.strike ? Lines{"Rocco misses " + move + "."}
                                  : WithRestart({"Rocco tries " + move + ", but Dmitri blocks it."}))
        << c.move;
    EXPECT_TRUE(t.AllDrawn()) << c.move;
  }
}

// A healthy attacker with no grapple bonus and a move of value 10 has the
// threshold 22.5: 1 to 22 succeed, 23 to 32 are partial blocks, 33 up blocks.
TEST(ResolveTakedown, ThreeOutcomesAroundTheThreshold) {
  struct Case {
    int roll;
    Lines lines;
  } cases[] = {
      {22, {"Rocco takes Dmitri down with a takedown."}},
      {23, {"Rocco executes a takedown, but Dmitri partially blocks it and both go down."}},
      {32, {"Rocco executes a takedown, but Dmitri partially blocks it and both go down."}},
      {33, {"Rocco tries a takedown, but Dmitri blocks it."}},
  };
  for (const auto& c : cases) {
    FightBout t;
    t.platform.Rolls({{c.roll, 100}});
    if (c.roll <= 22) t.platform.Rolls({{1, 3}, {1, 20}});
    if (c.roll > 22 && c.roll <= 32) t.platform.Rolls({{15, 30}});
    t.platform.Rolls({{3, 3}});
    ResolveTakedown(t.bout, ExchangeOf(t.bout), "a takedown", 10);
    EXPECT_EQ(t.Lines(), WithRestart(c.lines)) << c.roll;
    EXPECT_EQ(RoundPoints(t.bout, 1, 1), c.roll <= 22 ? 5 : 0);
    EXPECT_EQ(RoundPoints(t.bout, 2, 1), 0);
    EXPECT_NEAR(t.F(2).health, c.roll <= 22 ? 500 - 8.1f : 500, 1e-3);
    EXPECT_FLOAT_EQ(t.F(1).health, 500);
    EXPECT_FLOAT_EQ(t.bout.clock, 3);
    EXPECT_EQ(t.F(1).punchesLanded, 0);
    EXPECT_TRUE(t.AllDrawn()) << c.roll;
  }
}

// The three wordings of a success, each with the same points, damage and
// restart; the grapple bonus widens the threshold and the power bonus adds
// half of itself to the damage.
TEST(ResolveTakedown, SuccessWordings) {
  struct Case {
    int line, damageRoll, clockRoll;
    const char* text;
    float damage, clock;
  } cases[] = {
      {1, 20, 1, "Rocco takes Dmitri down with a spear.", 10 + 3, 5},
      {2, 10, 2, "Rocco executes a spear.", 9 + 3, 4},
      {3, 1, 3, "Rocco puts Dmitri on the mat with a spear.", 8.1f + 3, 3},
  };
  for (const auto& c : cases) {
    FightBout t;
    t.F(1).grappleBonus = 10;  // threshold 27.5
    t.F(1).powerBonus = 6;
    t.platform.Rolls({{27, 100}, {c.line, 3}, {c.damageRoll, 20}, {c.clockRoll, 3}});
    ResolveTakedown(t.bout, ExchangeOf(t.bout), "a spear", 10);
    EXPECT_EQ(t.Lines(), WithRestart({c.text}));
    EXPECT_EQ(RoundPoints(t.bout, 1, 1), 5);
    EXPECT_NEAR(t.F(2).health, 500 - c.damage, 1e-3);
    EXPECT_FLOAT_EQ(t.bout.clock, c.clock);
    EXPECT_TRUE(t.AllDrawn()) << c.text;
  }
}

// After a partial block the referee now and then rules a knockdown: points
// for the one it favours, but no knockdown in the table and no count.
TEST(ResolveTakedown, KnockdownRulings) {
  struct Case {
    int k;
    const char* ruling;
    float points1, points2;
  } cases[] = {{1, "Ref Mills rules it a knockdown for Rocco.", 5, 0},
               {2, "Ref Mills rules it a knockdown for Rocco.", 5, 0},
               {3, nullptr, 0, 0},
               {28, nullptr, 0, 0},
               {29, "Ref Mills rules it a knockdown for Dmitri.", 0, 5},
               {30, "Ref Mills rules it a knockdown for Dmitri.", 0, 5}};
  for (const auto& c : cases) {
    FightBout t;
    t.platform.Rolls({{25, 100}, {c.k, 30}, {2, 3}});
    ResolveTakedown(t.bout, ExchangeOf(t.bout), "a suplex", 10);
    Lines expected{"Rocco executes a suplex, but Dmitri partially blocks it and both go down."};
    if (c.ruling) expected.push_back(c.ruling);
    EXPECT_EQ(t.Lines(), WithRestart(expected)) << c.k;
    EXPECT_EQ(RoundPoints(t.bout, 1, 1), c.points1);
    EXPECT_EQ(RoundPoints(t.bout, 2, 1), c.points2);
    EXPECT_EQ(Knockdowns(t.bout, 1, 1), 0);
    EXPECT_EQ(Knockdowns(t.bout, 2, 1), 0);
    EXPECT_FLOAT_EQ(t.F(1).health, 500);
    EXPECT_FLOAT_EQ(t.F(2).health, 500);
    EXPECT_FLOAT_EQ(t.bout.clock, 4);
    EXPECT_TRUE(t.AllDrawn()) << c.k;
  }
}

// A hurt attacker's threshold falls below 1: at 50 % it is -2.5, so a roll
// of 1 is only a partial block; at 20 % it is -17.5 and every roll blocks.
TEST(ResolveTakedown, HurtAttackerNeverSucceeds) {
  struct Case {
    float health;
    bool partial;
  } cases[] = {{250, true}, {100, false}};
  for (const auto& c : cases) {
    FightBout t;
    t.F(1).health = c.health;
    t.platform.Rolls({{1, 100}});
    if (c.partial) t.platform.Rolls({{15, 30}});
    t.platform.Rolls({{1, 3}});
    ResolveTakedown(t.bout, ExchangeOf(t.bout), "a suplex", 10);
    EXPECT_EQ(t.Lines()[0], c.partial ? "Rocco executes a suplex, but Dmitri partially blocks it and both go down."
                                      : "Rocco tries a suplex, but Dmitri blocks it.");
    EXPECT_TRUE(t.AllDrawn()) << c.health;
  }
}

}  // namespace
}  // namespace pugnora
