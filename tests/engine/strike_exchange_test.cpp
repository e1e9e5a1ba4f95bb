#include "engine/strike_exchange.h"
#include "fight_fixture.h"

namespace pugnora {
namespace {

using testing::FightBout;
using testing::Lines;

// A healthy attacker (100 %) with no bonus throwing a move of value 10 has a
// hit threshold of 48, and the strike does 8.1 to 10.5 damage, never enough
// to rock by the damage rule.
TEST(StrikeExchange, LandedStrikeByAHealthyAttacker) {
  struct Case {
    int hit, line, damageRoll;
    const char* text;
    float damage;
  } cases[] = {
      {47, 1, 1, "Rocco connects with a left hook.", 8.1f},
      {1, 2, 25, "Rocco hits Dmitri with a left hook.", 10.5f},
      {20, 3, 13, "Rocco nails Dmitri with a left hook.", 9.3f},
  };
  for (const auto& c : cases) {
    FightBout t;
    t.F(1).moveName[17] = "a left hook";
    t.platform.Rolls({{17, 50}, {c.hit, 100}, {10, 10}, {c.line, 3}, {c.damageRoll, 25},
                      {1, 10}, {1, 3},  // p >= 5, and no favoured name: not rocked
                      {15, 100},        // no cut check
                      {15, 15}});
    StrikeExchange(t.bout);
    EXPECT_EQ(t.Lines(), Lines{c.text});
    EXPECT_NEAR(t.F(2).health, 500 - c.damage, 1e-3);
    EXPECT_FLOAT_EQ(t.F(1).health, 500);
    EXPECT_EQ(t.F(1).punchesLanded, 1);
    EXPECT_EQ(t.F(1).punchesInBout, 1);
    EXPECT_FLOAT_EQ(t.bout.clock, 1.5f);
    EXPECT_EQ(t.bout.finishKind, 0);
    EXPECT_TRUE(t.AllDrawn()) << c.text;
  }
}

TEST(StrikeExchange, HitRollOfFortyEightMissesAtFullHealth) {
  FightBout t;
  t.platform.Rolls({{1, 50}, {48, 100}, {10, 10}, {4, 5}, {1, 10}, {1, 15}});
  StrikeExchange(t.bout);
  EXPECT_EQ(t.Lines(), Lines{"Rocco misses a left hook."});
  EXPECT_EQ(t.F(1).punchesLanded, 0);
  EXPECT_FLOAT_EQ(t.bout.clock, 0.1f);
  EXPECT_TRUE(t.AllDrawn());
}

// The strike bonus raises the threshold by half of itself, the power bonus
// adds two fifths of itself to the damage.
TEST(StrikeExchange, BonusesRaiseThresholdAndDamage) {
  FightBout t;
  t.F(1).strikeBonus = 10;  // threshold 53
  t.F(1).powerBonus = 5;    // + 2 damage
  t.platform.Rolls({{1, 50}, {52, 100}, {10, 10}, {1, 3}, {1, 25}, {10, 10}, {3, 3}, {100, 100}, {1, 15}});
  StrikeExchange(t.bout);
  EXPECT_EQ(t.Lines(), Lines{"Rocco connects with a left hook."});
  EXPECT_NEAR(t.F(2).health, 500 - 10.1f, 1e-3);
  EXPECT_TRUE(t.AllDrawn());
}

// "Tarquel" draws his hit roll from 1 to 20, does triple damage and rocks
// whenever the extra Roll(3) is 1; "Halvorsk" only gets the short hit roll.
// Value 5 keeps the damage rule out of it.
TEST(StrikeExchange, FavouredNames) {
  FightBout t;
  t.F(1).name = "Tarquel";
  t.FillSlots(1, "a jab", 5);  // threshold 49
  t.platform.Rolls({{1, 50}, {100, 100}, {19, 20}, {10, 10}, {1, 3}, {1, 25},
                    {10, 10}, {1, 3},  // rocked by the name alone
                    {5, 100},          // never down on 5 or less
                    {1, 10},           // 97 %: no stoppage
                    {100, 100}, {10, 15}});
  StrikeExchange(t.bout);
  EXPECT_EQ(t.Lines(), (Lines{"Tarquel connects with a jab.", "Dmitri is rocked by the punch."}));
  EXPECT_NEAR(t.F(2).health, 500 - 3 * 4.05f, 1e-3);
  EXPECT_FLOAT_EQ(t.bout.clock, 1.0f);
  EXPECT_TRUE(t.AllDrawn());

  FightBout h;
  h.F(1).name = "Halvorsk";
  h.FillSlots(1, "a jab", 5);
  h.platform.Rolls({{1, 50}, {100, 100}, {19, 20}, {10, 10}, {1, 3}, {1, 25}, {10, 10}, {1, 3}, {100, 100},
                    {10, 15}});
  StrikeExchange(h.bout);
  EXPECT_EQ(h.Lines(), Lines{"Halvorsk connects with a jab."});
  EXPECT_NEAR(h.F(2).health, 500 - 4.05f, 1e-3);
  EXPECT_TRUE(h.AllDrawn());
}

TEST(StrikeExchange, NameThatDiffersByCaseOrABlankGetsNothing) {
  for (const char* name : {"tarquel", "Tarquel ", "HALVORSK"}) {
    FightBout t;
    t.F(1).name = name;
    // No Roll(20): the hit roll of 100 stands and the strike misses.
    t.platform.Rolls({{1, 50}, {100, 100}, {10, 10}, {4, 5}, {10, 10}, {1, 15}});
    StrikeExchange(t.bout);
    EXPECT_EQ(t.Lines(), Lines{std::string(name) + " misses a left hook."});
    EXPECT_TRUE(t.AllDrawn()) << name;
  }
}

// Below 10 % health the attacker's threshold is hopeless (2.5 at 9 %), but
// a desperation roll of 1 or 2 lands whatever the hit roll.
TEST(StrikeExchange, DesperationRoll) {
  struct Case {
    int desperation;
    bool lands;
  } cases[] = {{1, true}, {2, true}, {3, false}};
  for (const auto& c : cases) {
    FightBout t;
    t.F(1).health = 45;
    t.platform.Rolls({{1, 50}, {90, 100}, {c.desperation, 10}});
    if (c.lands) {
      t.platform.Rolls({{1, 3}, {1, 25}, {10, 10}, {3, 3}, {100, 100}, {1, 15}});
    } else {
      t.platform.Rolls({{4, 5}, {1, 10}, {1, 15}});
    }
    StrikeExchange(t.bout);
    EXPECT_EQ(t.Lines(), Lines{c.lands ? "Rocco connects with a left hook." : "Rocco misses a left hook."});
    EXPECT_EQ(t.F(1).punchesLanded, c.lands ? 1 : 0);
    EXPECT_TRUE(t.AllDrawn()) << c.desperation;
  }
  FightBout t;  // at 10 % the desperation roll does not count
  t.F(1).health = 50;
  t.platform.Rolls({{1, 50}, {90, 100}, {1, 10}, {4, 5}, {1, 10}, {1, 15}});
  StrikeExchange(t.bout);
  EXPECT_EQ(t.Lines(), Lines{"Rocco misses a left hook."});
}

// The defender blocks on Roll(5) < 4 when the attacker is not healthier
// (equal health included), on Roll(10) < 3 when he is. A block costs each
// fighter 1 to 3 points, a miss costs the attacker 1.
TEST(StrikeExchange, BlockAndMissCosts) {
  struct Case {
    float attackerHealth;
    int a, b;
    bool blocked;
  } cases[] = {{500, 3, 10, true}, {500, 4, 1, false}, {400, 1, 10, true},
               {501, 1, 2, true},  {501, 1, 3, false}};
  for (const auto& c : cases) {
    FightBout t;
    t.F(1).health = c.attackerHealth;
    t.F(1).healthMax = c.attackerHealth;  // keeps the threshold at 48
    t.platform.Rolls({{1, 50}, {90, 100}, {10, 10}, {c.a, 5}, {c.b, 10}});
    if (c.blocked) t.platform.Rolls({{2, 3}, {3, 3}});
    t.platform.Rolls({{7, 15}});
    StrikeExchange(t.bout);
    if (c.blocked) {
      EXPECT_EQ(t.Lines(), Lines{"Dmitri blocks a left hook by Rocco."});
      EXPECT_FLOAT_EQ(t.F(2).health, 498);
      EXPECT_FLOAT_EQ(t.F(1).health, c.attackerHealth - 3);
    } else {
      EXPECT_EQ(t.Lines(), Lines{"Rocco misses a left hook."});
      EXPECT_FLOAT_EQ(t.F(2).health, 500);
      EXPECT_FLOAT_EQ(t.F(1).health, c.attackerHealth - 1);
    }
    EXPECT_FLOAT_EQ(t.bout.clock, 0.7f);
    EXPECT_TRUE(t.AllDrawn()) << c.attackerHealth << " " << c.a << " " << c.b;
  }
}

// The damage rule rocks only above value + 7.75 and only for moves of value
// 10 or more; a defender below 5 % is rocked on Roll(10) < 4.
TEST(StrikeExchange, RockingRules) {
  struct Case {
    float value, powerBonus, defenderHealth;
    int damageRoll, a;
    bool rocked;
  } cases[] = {
      {10, 25, 500, 1, 10, true},        // 8.1 + 10 = 18.1 > 17.75
      {10, 19.375f, 500, 20, 10, false}, // 10 + 7.75: exactly 17.75 is not more
      {9, 40, 500, 1, 10, false},        // 23.29, but the value is below 10
      {10, 0, 20, 1, 3, true},           // 2 % after the damage
      {10, 0, 20, 1, 4, false},
      {10, 0, 34, 1, 3, false},          // 5 % after the damage
  };
  for (const auto& c : cases) {
    FightBout t;
    t.FillSlots(1, "a hook", c.value);
    t.F(1).powerBonus = c.powerBonus;
    t.F(2).health = c.defenderHealth;
    t.platform.Rolls({{1, 50}, {1, 100}, {10, 10}, {1, 3}, {c.damageRoll, 25}, {c.a, 10}, {3, 3}});
    if (c.rocked) t.platform.Rolls({{5, 100}, {10, 10}});
    t.platform.Rolls({{100, 100}, {1, 15}});
    StrikeExchange(t.bout);
    const bool shown = t.Lines().size() == 2 && t.Lines()[1] == "Dmitri is rocked by the punch.";
    EXPECT_EQ(shown, c.rocked) << c.value << " " << c.defenderHealth;
    EXPECT_TRUE(t.AllDrawn()) << c.value << " " << c.defenderHealth;
  }
}

}  // namespace
}  // namespace pugnora
