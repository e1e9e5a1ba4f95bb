#include "engine/engine.h"
#include "engine/strike_exchange.h"
#include "fight_fixture.h"
#include "results/results.h"

namespace pugnora {
namespace {

using testing::FightBout;
using testing::Lines;

// The towel comes only when it is allowed and the loser has a corner;
// otherwise the referee stops it.
TEST(StopFight, TowelOrReferee) {
  struct Case {
    bool towel;
    const char* corner;
    const char* line;
  } cases[] = {{true, "Coach Ray", "Coach Ray throws in the towel for Dmitri."},
               {true, "", "Ref Mills stops the fight."},
               {false, "Coach Ray", "Ref Mills stops the fight."}};
  for (const auto& c : cases) {
    FightBout t;
    t.F(2).cornerName = c.corner;
    t.F(1).cornerName = "Rocco's Corner";
    t.platform.Keys({"x"});
    StopFight(t.bout, c.towel);
    EXPECT_EQ(t.Lines(), (Lines{c.line, "", "The winner is Rocco via first-round technical knockout at the 00:00 mark."}));
    EXPECT_EQ(t.bout.finishKind, 2);
    EXPECT_EQ(t.bout.winner, 1);
    EXPECT_EQ(t.platform.waits, 1);
  }
}

// A stoppage takes 1.25 s for each number of the bout's most recent count,
// none before the first count.
TEST(StopFight, TakesTheTimeOfTheLastCount) {
  struct Case {
    float count, clock;
    const char* time;
  } cases[] = {{0, 12.7f, "00:12"}, {4, 12.7f, "00:17"}, {9, 50, "01:01"}};
  for (const auto& c : cases) {
    FightBout t;
    t.bout.count = c.count;
    t.bout.clock = c.clock;
    t.platform.Keys({"x"});
    StopFight(t.bout, false);
    EXPECT_FLOAT_EQ(t.bout.clock, c.clock + c.count * 1.25f);
    EXPECT_EQ(t.bout.count, c.count);
    EXPECT_EQ(t.Lines().back(),
              std::string("The winner is Rocco via first-round technical knockout at the ") + c.time + " mark.");
  }
}

TEST(AnnounceFinish, RoundOrdinalOrOvertime) {
  struct Case {
    float round, overtime;
    FinishMethod method;
    const char* sentence;
  } cases[] = {
      {2, 0, FinishMethod::Knockout, "The winner is Dmitri via second-round knockout at the 00:59 mark."},
      {15, 0, FinishMethod::TechnicalKnockout,
       "The winner is Dmitri via fifteenth-round technical knockout at the 00:59 mark."},
      {4, 1, FinishMethod::Knockout, "The winner is Dmitri via knockout at the 00:59 mark in overtime."},
      {4, 1, FinishMethod::TechnicalKnockout,
       "The winner is Dmitri via technical knockout at the 00:59 mark in overtime."},
  };
  for (const auto& c : cases) {
    FightBout t;
    t.bout.roundCount = 15;
    SizeRoundTables(t.bout);
    t.bout.attacker = 2;
    t.bout.round = c.round;
    t.bout.overtime = c.overtime;
    t.bout.clock = 59.9f;  // shown rounded down
    t.platform.Keys({"k"});
    EXPECT_EQ(AnnounceFinish(t.bout, c.method), "k");
    EXPECT_EQ(t.Lines(), (Lines{"", c.sentence}));
  }
}

// The wait is made in fast mode too; only a lower-case "f" takes the
// snapshot, while the announcement is on the screen.
TEST(AnnounceFinish, WaitsAlwaysAndWritesTheFinishFileOnF) {
  for (const char* key : {"f", "F", "x"}) {
    FightBout t;
    t.bout.fastMode = 1;
    t.platform.Keys({key});
    EXPECT_EQ(AnnounceFinish(t.bout, FinishMethod::Knockout), key);
    EXPECT_EQ(t.platform.waits, 1);
    EXPECT_TRUE(t.platform.pauses.empty());
    const bool written = t.platform.results.count(kFinishFile) == 1;
    EXPECT_EQ(written, std::string(key) == "f") << key;
    if (written) {
      EXPECT_NE(t.platform.results[kFinishFile].find("The winner is Rocco via first-round knockout at the 00:00 mark.\r\n"),
                std::string::npos);
    }
  }
}

// Badly hurt but standing: below 15 % a Roll(10) under 4 brings the
// stoppage, the towel allowed.
TEST(StrikeExchange, HurtDefenderIsSaved) {
  struct Case {
    float defenderHealth;
    int s;
    bool stopped;
  } cases[] = {{90, 3, true}, {90, 4, false}, {94, 1, false}};  // 14 % and 15 % after the damage
  for (const auto& c : cases) {
    FightBout t;
    t.F(2).cornerName = "Coach Ray";
    t.F(2).health = c.defenderHealth;
    t.FillSlots(1, "a hook", 10);
    t.F(1).powerBonus = 25;  // 18.1 damage: rocked by the damage rule
    t.platform.Rolls({{1, 50}, {1, 100}, {10, 10}, {1, 3}, {1, 25}, {10, 10}, {3, 3}, {5, 100}, {c.s, 10}});
    if (c.stopped) {
      t.platform.Keys({"x"});
    } else {
      t.platform.Rolls({{100, 100}, {1, 15}});
    }
    StrikeExchange(t.bout);
    Lines expected{"Rocco connects with a hook.", "Dmitri is rocked by the punch."};
    if (c.stopped) {
      expected.insert(expected.end(), {"Coach Ray throws in the towel for Dmitri.", "",
                                       "The winner is Rocco via first-round technical knockout at the 00:00 mark."});
    }
    EXPECT_EQ(t.Lines(), expected) << c.defenderHealth << " " << c.s;
    EXPECT_EQ(t.bout.finishKind, c.stopped ? 2 : 0);
    EXPECT_TRUE(t.AllDrawn());
  }
}

}  // namespace
}  // namespace pugnora
