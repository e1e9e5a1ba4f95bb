#include "engine/engine.h"
#include "engine/strike_exchange.h"
#include "fight_fixture.h"

namespace pugnora {
namespace {

using testing::FightBout;
using testing::Lines;

// Each check worsens the bleeding by one stage, by two on Roll(20) < 5; the
// skipped stage is neither told nor applied, and from 4 the extra step is
// capped. The stoppage roll uses the level the check ends at.
TEST(CutCheck, Stages) {
  struct Case {
    float from;
    int worse;  // Roll(20)
    int extra;  // place (of 4) or source (of 2); 0 when the line has none
    int stop;   // Roll(100)
    float to;
    const char* line;
    float strike, power, grapple, health;
    float result;
  } cases[] = {
      {0, 5, 1, 2, 1, "Dmitri has a small cut on his lip.", -5, 0, 0, 500, 0},
      {0, 20, 2, 1, 1, "Dmitri has a small cut on his nose.", -5, 0, 0, 500, 1},
      {0, 5, 3, 50, 1, "Dmitri has a small cut over his left eye.", -5, 0, 0, 500, 0},
      {0, 5, 4, 50, 1, "Dmitri has a small cut over his right eye.", -5, 0, 0, 500, 0},
      {0, 4, 0, 3, 2, "There is a trickle of blood running down the face of Dmitri.", -3, 0, 0, 500, 1},
      {1, 5, 0, 4, 2, "There is a trickle of blood running down the face of Dmitri.", -3, 0, 0, 500, 0},
      {2, 5, 1, 14, 3, "Dmitri is now bleeding steadily from the nose.", 0, -3, 0, 500, 1},
      {2, 5, 2, 15, 3, "Dmitri is now bleeding steadily from the mouth.", 0, -3, 0, 500, 0},
      {3, 5, 0, 19, 4, "Dmitri is now bleeding from both his mouth and his nose.", 0, 0, -2, 500, 1},
      // From 3 the double step skips the mouth and nose; the stoppage roll is
      // taken at the mask's 39 in 100, not at level 3's or 4's chance.
      {3, 1, 0, 20, 5, "Dmitri is wearing a crimson mask.", 0, 0, 0, 470, 1},
      {4, 1, 0, 39, 5, "Dmitri is wearing a crimson mask.", 0, 0, 0, 470, 1},
      {4, 20, 0, 40, 5, "Dmitri is wearing a crimson mask.", 0, 0, 0, 470, 0},
  };
  for (const auto& c : cases) {
    FightBout t;
    t.F(2).cutLevel = c.from;
    t.platform.Rolls({{c.worse, 20}});
    if (c.to == 1) t.platform.Rolls({{c.extra, 4}});
    if (c.to == 3) t.platform.Rolls({{c.extra, 2}});
    t.platform.Rolls({{c.stop, 100}});
    EXPECT_EQ(CutCheck(t.bout, 2), c.result) << c.line;
    EXPECT_EQ(t.Lines(), Lines{c.line});
    EXPECT_EQ(t.F(2).cutLevel, c.to) << c.line;
    EXPECT_EQ(t.F(2).strikeBonus, c.strike) << c.line;
    EXPECT_EQ(t.F(2).powerBonus, c.power) << c.line;
    EXPECT_EQ(t.F(2).grappleBonus, c.grapple) << c.line;
    EXPECT_FLOAT_EQ(t.F(2).health, c.health) << c.line;
    EXPECT_TRUE(t.AllDrawn()) << c.line;
  }
}

// At the crimson mask a check only rolls its 39 in 100.
TEST(CutCheck, CrimsonMaskOnlyRolls) {
  for (int stop : {39, 40}) {
    FightBout t;
    t.F(2).cutLevel = 5;
    t.platform.Rolls({{stop, 100}});
    EXPECT_EQ(CutCheck(t.bout, 2), stop < 40 ? 1 : 0);
    EXPECT_TRUE(t.Lines().empty());
    EXPECT_EQ(t.F(2).cutLevel, 5);
    EXPECT_FLOAT_EQ(t.F(2).health, 500);
    EXPECT_TRUE(t.AllDrawn());
  }
}

// A landed strike opens the check on Roll(100) < 15; a stoppage on the
// bleeding brings the towel when the corner has someone.
TEST(CutCheck, FromALandedStrike) {
  struct Case {
    int check;
    const char* corner;
    Lines lines;
  } cases[] = {
      {15, "", {"Rocco connects with a left hook."}},
      {14, "", {"Rocco connects with a left hook.", "Dmitri has a small cut on his lip.", "Ref Mills stops the fight.",
                "", "The winner is Rocco via first-round technical knockout at the 00:00 mark."}},
      {14, "Coach Ray", {"Rocco connects with a left hook.", "Dmitri has a small cut on his lip.",
                         "Coach Ray throws in the towel for Dmitri.", "",
                         "The winner is Rocco via first-round technical knockout at the 00:00 mark."}},
  };
  for (const auto& c : cases) {
    FightBout t;
    t.F(2).cornerName = c.corner;
    t.platform.Rolls({{1, 50}, {1, 100}, {10, 10}, {1, 3}, {1, 25}, {10, 10}, {3, 3}, {c.check, 100}});
    if (c.check < 15) {
      t.platform.Rolls({{5, 20}, {1, 4}, {1, 100}});
      t.platform.Keys({"x"});
    } else {
      t.platform.Rolls({{1, 15}});
    }
    StrikeExchange(t.bout);
    EXPECT_EQ(t.Lines(), c.lines);
    EXPECT_EQ(t.bout.finishKind, c.check < 15 ? 2 : 0);
    EXPECT_TRUE(t.AllDrawn());
  }
}

}  // namespace
}  // namespace pugnora
