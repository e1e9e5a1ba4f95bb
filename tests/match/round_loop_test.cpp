#include "match/round_loop.h"

#include "fight_fixture.h"
#include "results/results.h"

namespace pugnora {
namespace {

using testing::FightBout;
using testing::Lines;

// The play-by-play rows 6 to 22 of a screen kept at a wait, up to the last
// row with text.
Lines PlayRows(const std::vector<std::string>& screen) {
  Lines rows(screen.begin() + 5, screen.begin() + 22);
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  return rows;
}

Lines Stats(const std::string& round, const std::string& landed1, const std::string& landed2,
            const std::string& downs1, const std::string& downs2) {
  const std::string heading = "Fight Stats For Round " + round;
  return {heading,
          std::string(heading.size(), '\xC4'),
          "Punches Landed - Rocco -  " + landed1,
          "                 Dmitri -  " + landed2,
          "Knockdowns - Rocco -  " + downs1,
          "             Dmitri -  " + downs2};
}

Lines Join(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A round length of 0 makes every round empty: the bell, the opening, then
// at once the closing lines and the statistics with zeros, and the rest
// between rounds, which is not capped at the start health.
TEST(RunRounds, RoundLengthZero) {
  FightBout t;
  t.bout.roundCount = 2;
  t.bout.roundLength = 0;
  t.platform.Keys({"", "x", "", "y"});
  t.platform.Rolls({{4, 5}, {10, 50}, {20, 50}, {5, 5}, {1, 50}, {50, 50}});
  RunRounds(t.bout);
  EXPECT_EQ(t.bout.round, 3);
  ASSERT_EQ(t.platform.screensAtWait.size(), 2u);
  for (int r = 1; r <= 2; ++r) {
    const auto& screen = t.platform.screensAtWait[r - 1];
    const std::string n = std::to_string(r);
    EXPECT_EQ(PlayRows(screen),
              Join({"The bell rings.", "The bell rings, signaling the end of round " + n + ".", ""},
                   Stats(n, "0", "0", "0", "0")));
    EXPECT_EQ(screen[0], "Round " + n + " of 2");
    EXPECT_EQ(screen[3], "Time: 00:00" + std::string(34, ' ') + "They are in the center of the ring.");
  }
  EXPECT_FLOAT_EQ(t.F(1).health, 511);
  EXPECT_FLOAT_EQ(t.F(2).health, 570);
  EXPECT_EQ(RoundPoints(t.bout, 1, 1) + RoundPoints(t.bout, 2, 1), 0);
  // After each round the screen is cleared for the next.
  EXPECT_TRUE(t.Lines().empty());
  EXPECT_EQ(t.platform.screen.CursorRow(), 6);
  EXPECT_EQ(t.platform.pauses, std::vector<float>(18, 1000));
  EXPECT_TRUE(t.AllDrawn());
}

TEST(RunRounds, StatisticsUnderlineFollowsTheHeading) {
  struct Case {
    float round;
    std::size_t underline;
  } cases[] = {{1, 23}, {9, 23}, {10, 24}, {15, 24}};
  for (const auto& c : cases) {
    FightBout t;
    t.bout.roundCount = 15;
    SizeRoundTables(t.bout);
    t.bout.round = c.round;
    t.bout.roundCount = c.round;
    t.bout.roundLength = 0;
    t.platform.Keys({"", "x"});
    t.platform.Rolls({{4, 5}, {1, 50}, {1, 50}});
    RunRounds(t.bout);
    const Lines rows = PlayRows(t.platform.screensAtWait.at(0));
    EXPECT_EQ(rows.at(3), "Fight Stats For Round " + std::to_string(static_cast<int>(c.round)));
    EXPECT_EQ(rows.at(4), std::string(c.underline, '\xC4'));
  }
}

// The opening: 1 to 3 circle and draw the initiative, 4 gives it to fighter
// 1, 5 to fighter 2; then each pass hands it over on Roll(10) > 8.
TEST(RunRounds, OpeningAndInitiative) {
  struct Case {
    int opening, pick, change;
    const char* actor;
  } cases[] = {{1, 2, 1, "Dmitri"}, {3, 1, 8, "Rocco"}, {2, 1, 9, "Dmitri"},
               {4, 0, 1, "Rocco"},  {5, 0, 1, "Dmitri"}, {5, 0, 10, "Rocco"}};
  for (const auto& c : cases) {
    FightBout t;
    t.bout.roundCount = 1;
    t.bout.roundLength = 0.05f;
    t.platform.Keys({"", "", "x"});
    t.platform.Rolls({{c.opening, 5}});
    if (c.opening <= 3) t.platform.Rolls({{c.pick, 2}});
    t.platform.Rolls({{c.change, 10}, {60, 60},                                      // an exchange
                      {1, 50}, {100, 100}, {10, 10}, {4, 5}, {10, 10}, {1, 15},     // a miss
                      {1, 50}, {1, 50}});
    RunRounds(t.bout);
    Lines expected{"The bell rings."};
    if (c.opening <= 3) expected.push_back("Rocco and Dmitri circle each other in the ring.");
    expected.push_back(std::string(c.actor) + " misses a left hook.");
    const Lines rows = PlayRows(t.platform.screensAtWait.at(0));
    EXPECT_EQ(Lines(rows.begin(), rows.begin() + static_cast<long>(expected.size())), expected)
        << c.opening << " " << c.change;
    EXPECT_EQ(t.bout.exchangesSinceMove, 1);
    EXPECT_TRUE(t.AllDrawn());
  }
}

// Only an attacker behind on health clinches, on Roll(60) < 5; the clinch
// takes no time, heals him 1 to 5 and does not count towards ring movement.
TEST(RunRounds, ClinchRule) {
  struct Case {
    float attackerHealth, defenderHealth;
    int q;
    bool clinch;
  } cases[] = {{400, 500, 4, true},  {400, 500, 1, true},   {400, 500, 5, false},
               {500, 500, 1, false}, {500, 400, 1, false}};
  for (const auto& c : cases) {
    FightBout t;
    t.bout.roundCount = 1;
    t.bout.roundLength = 0.05f;
    t.F(1).health = c.attackerHealth;
    t.F(2).health = c.defenderHealth;
    t.platform.Keys({"", "", "", "x"});
    t.platform.Rolls({{4, 5}, {1, 10}, {c.q, 60}});
    if (c.clinch) t.platform.Rolls({{3, 5}, {1, 10}, {60, 60}});
    t.platform.Rolls({{1, 50}, {100, 100}, {10, 10}, {4, 5}, {10, 10}, {1, 15}, {1, 50}, {1, 50}});
    RunRounds(t.bout);
    Lines expected{"The bell rings."};
    if (c.clinch) {
      expected.insert(expected.end(),
                      {"Rocco goes into a clinch.", "Ref Mills breaks it up.", "Ref Mills continues the fight."});
    }
    expected.push_back("Rocco misses a left hook.");
    const Lines rows = PlayRows(t.platform.screensAtWait.at(0));
    EXPECT_EQ(Lines(rows.begin(), rows.begin() + static_cast<long>(expected.size())), expected)
        << c.attackerHealth << " " << c.q;
    // The miss costs 1, the clinch gives 3, the rest 1.
    EXPECT_FLOAT_EQ(t.F(1).health, c.attackerHealth - 1 + (c.clinch ? 3 : 0) + 1);
    EXPECT_EQ(t.bout.exchangesSinceMove, 1);
    EXPECT_TRUE(t.AllDrawn()) << c.attackerHealth << " " << c.q;
  }
}

// Every fourth exchange, counted across rounds, is followed by ring movement.
TEST(RunRounds, RingMovementAfterEveryFourthExchange) {
  FightBout t;
  t.bout.roundCount = 1;
  t.bout.roundLength = 1;
  t.bout.exchangesSinceMove = 3;
  t.platform.Keys({"", "", "x"});
  t.platform.Rolls({{4, 5}, {1, 10}, {60, 60}, {1, 50}, {100, 100}, {10, 10}, {4, 5}, {10, 10}, {1, 15},
                    {61, 100}});
  t.platform.fractions.push_back(0.5f);  // 1 s: the round is over
  t.platform.Rolls({{1, 50}, {1, 50}});
  RunRounds(t.bout);
  const Lines rows = PlayRows(t.platform.screensAtWait.at(0));
  EXPECT_EQ(Lines(rows.begin(), rows.begin() + 4),
            (Lines{"The bell rings.", "Rocco misses a left hook.", "Rocco drives Dmitri into the corner.",
                   "The bell rings, signaling the end of round 1."}));
  EXPECT_EQ(t.bout.exchangesSinceMove, 0);
  EXPECT_EQ(t.bout.ringPosition, 2);
  EXPECT_TRUE(t.AllDrawn());
}

// A count ended by the bell: its own bell words, no second bell line, the
// statistics and the punch award as usual, and no ring movement.
TEST(RunRounds, BellDuringTheCount) {
  FightBout t;
  t.bout.roundCount = 1;
  t.bout.roundLength = 1;
  t.bout.savedByBell = 1;
  t.bout.exchangesSinceMove = 3;
  t.F(2).health = 20;
  t.platform.Keys({"", "", "x"});
  t.platform.Rolls({{4, 5}, {1, 10}, {60, 60},
                    {1, 50}, {1, 100}, {10, 10}, {2, 3}, {1, 25}, {3, 10}, {3, 3}, {6, 100},  // down
                    {1, 5}, {100, 100}});
  t.platform.fractions.push_back(0.0f);  // one second of count: the bell
  t.platform.Rolls({{1, 50}, {1, 50}});
  RunRounds(t.bout);
  EXPECT_EQ(PlayRows(t.platform.screensAtWait.at(0)),
            Join({"The bell rings.", "Rocco hits Dmitri with a left hook.", "Dmitri is rocked by the punch.",
                  "Dmitri goes down!", "Ref Mills counts: one, the bell rings, signaling the end of round 1.", ""},
                 Stats("1", "1", "0", "1", "0")));
  EXPECT_EQ(RoundPoints(t.bout, 1, 1), 15);  // the knockdown and the punches
  EXPECT_EQ(t.bout.bellDuringCount, 0);
  EXPECT_EQ(t.bout.exchangesSinceMove, 3);
  EXPECT_EQ(t.bout.round, 2);
  EXPECT_TRUE(t.AllDrawn());
}

// Every key read goes into lastKey; only "f" switches to fast mode, at the
// round start or at the round's closing wait, which fast mode then skips.
TEST(RunRounds, Keys) {
  struct Case {
    Lines keys;
    float fastMode;
    int waits;
    const char* lastKey;
  } cases[] = {{{"f"}, 1, 0, ""}, {{"q", "x", "", "y"}, 0, 2, "y"}, {{"", "f", "z"}, 1, 1, "z"},
               {{"F", "x", "", "y"}, 0, 2, "y"}};
  for (const auto& c : cases) {
    FightBout t;
    t.bout.roundCount = 2;
    t.bout.roundLength = 0;
    for (const auto& k : c.keys) t.platform.keys.push_back(k);
    t.platform.Rolls({{4, 5}, {1, 50}, {1, 50}, {4, 5}, {1, 50}, {1, 50}});
    RunRounds(t.bout);
    EXPECT_EQ(t.bout.fastMode, c.fastMode) << c.keys[0];
    EXPECT_EQ(t.platform.waits, c.waits) << c.keys[0];
    EXPECT_EQ(t.bout.lastKey, c.lastKey) << c.keys[0];
    EXPECT_TRUE(t.platform.keys.empty()) << c.keys[0];
  }
}

// A round whose fighters land punches: the stats show the counts and the
// busier fighter gets the 5 points; punchesLanded starts from 0 each round
// while the bout's total runs on.
TEST(RunRounds, PunchesLandedAndTheirAward) {
  FightBout t;
  t.bout.roundCount = 2;
  t.bout.roundLength = 1;
  t.bout.fastMode = 1;
  t.F(1).punchesLanded = 7;  // left from an earlier round
  for (int round = 1; round <= 2; ++round) {
    t.platform.Rolls({{4, 5}, {1, 10}, {60, 60},
                      {1, 50}, {1, 100}, {10, 10}, {1, 3}, {1, 25}, {10, 10}, {3, 3}, {100, 100}, {10, 15},
                      {1, 50}, {1, 50}});
  }
  RunRounds(t.bout);
  EXPECT_EQ(RoundPoints(t.bout, 1, 1), 5);
  EXPECT_EQ(RoundPoints(t.bout, 1, 2), 5);
  EXPECT_EQ(RoundPoints(t.bout, 2, 1) + RoundPoints(t.bout, 2, 2), 0);
  EXPECT_EQ(t.F(1).punchesLanded, 1);
  EXPECT_EQ(t.F(1).punchesInBout, 2);
  EXPECT_TRUE(t.AllDrawn());
}

}  // namespace
}  // namespace pugnora
