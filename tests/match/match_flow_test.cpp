#include "match/match_flow.h"

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "host_fixture.h"
#include "hostdata/roster.h"
#include "results/results.h"
#include "screen/screen.h"
#include "test_platform.h"

namespace pugnora {
namespace {

using testing::TestBout;

TEST(StartHealth, FollowsTheRatings) {
  struct Case {
    float endurance;
    float toughness;
    float health;
  } cases[] = {{0, 0, 500}, {1000, 250, 2000}, {1000, 0, 1000}, {-2000, 0, 250}};
  for (auto c : cases) {
    TestBout t;
    for (int i = 1; i <= 2; ++i) {
      t.bout.fighter[i].enduranceRating = c.endurance;
      t.bout.fighter[i].toughnessRating = c.toughness;
    }
    SetStartHealth(t.bout);
    for (int i = 1; i <= 2; ++i) {
      EXPECT_FLOAT_EQ(t.bout.fighter[i].health, c.health) << c.endurance << " " << c.toughness;
      EXPECT_FLOAT_EQ(t.bout.fighter[i].healthMax, c.health);
    }
  }
}

TEST(StartHealth, ADivisorOfZeroOrBeyondAnyFloatIsAFailure) {
  struct Case {
    float endurance;
    float toughness;
  } cases[] = {{2000, 100},
               {100, 500},
               // Divisors that overflow would give a start health of 0.
               {1e38f, 1e38f},
               {std::numeric_limits<float>::infinity(), 0}};
  for (auto c : cases) {
    TestBout t;
    t.bout.fighter[1].name = "Ace";
    t.bout.fighter[2].enduranceRating = c.endurance;
    t.bout.fighter[2].toughnessRating = c.toughness;
    auto end = testing::ExpectProgramEnd([&] { SetStartHealth(t.bout); });
    EXPECT_EQ(end.status, 1);
    EXPECT_NE(end.cause.find("fighter 2"), std::string::npos) << end.cause;
  }
}

// An endurance that rounds to 2000 in single precision makes the divisor 0:
// it is refused before anything is divided by it.
TEST(StartHealth, ADivisorOfZeroIsRefusedBeforeItDivides) {
  for (const char* endurance : {"2000", "1999.99999", "2000.00001"}) {
    TestBout t;
    t.bout.fighter[1].enduranceRating = std::stof(endurance);
    std::feclearexcept(FE_ALL_EXCEPT);
    testing::ExpectProgramEnd([&] { SetStartHealth(t.bout); });
    EXPECT_FALSE(std::fetestexcept(FE_DIVBYZERO)) << endurance;
  }
}

// Fills the bout the introduction needs: two fighters at full health.
void PrepareIntroduction(TestBout& t, const char* referee) {
  Bout& b = t.bout;
  b.refereeName = referee;
  b.fighter[1].name = "Alpha";
  b.fighter[2].name = "Bravo";
  for (int i = 1; i <= 2; ++i) b.fighter[i].health = b.fighter[i].healthMax = 500;
  b.roundLength = 60;
  SetColor(b, kYellow, kBlue);
  ClearScreen(b);
}

TEST(Introduction, ThreeLinesUnderTheStatusArea) {
  TestBout t;
  PrepareIntroduction(t, "Ref Reilly");
  IntroduceFighters(t.bout);
  EXPECT_EQ(t.platform.Row(6), "Ref Reilly brings Alpha and Bravo together in the center of the ring.");
  // The referee's first sentence is longer than a row and wraps.
  EXPECT_EQ(t.platform.Row(7) + t.platform.Row(8),
            "Ref Reilly says \"Now, I want a good clean fight.  You two know the rules.  Are you ready?\"");
  EXPECT_EQ(t.platform.Row(9), "Ref Reilly says \"LET'S GET IT ON!\"");
  EXPECT_EQ(t.platform.Row(1), "Round 1 of 3");
  EXPECT_EQ(t.platform.pauses, std::vector<float>(3, 1000));
}

TEST(Introduction, RowsSixToEightWhenEveryLineFitsARow) {
  TestBout t;
  PrepareIntroduction(t, "");  // " says " and the sentence make exactly 80 columns
  IntroduceFighters(t.bout);
  EXPECT_EQ(t.platform.Row(6), " brings Alpha and Bravo together in the center of the ring.");
  EXPECT_EQ(t.platform.Row(7), " says \"Now, I want a good clean fight.  You two know the rules.  Are you ready?\"");
  EXPECT_EQ(t.platform.Row(8), " says \"LET'S GET IT ON!\"");
  EXPECT_EQ(t.platform.screen.CursorRow(), 9);
}

// Runs the plugin on the fixture's match until the test's draws run out.
void RunUntilTheDrawsRunOut(TestBout& t) {
  t.platform.fractions.assign(400, 0.5f);
  try {
    RunMatch(t.bout);
  } catch (const std::runtime_error&) {
  }
}

TEST(MatchFlow, TheKeyAfterTheTaleOfTheTapeIsOnlyAKey) {
  TestBout t;
  testing::InstallMatch(t.platform);
  t.platform.Keys({"f"});
  RunUntilTheDrawsRunOut(t);
  EXPECT_EQ(t.platform.waits, 1);
  EXPECT_EQ(t.bout.fastMode, 0) << "an f at the tale of the tape does not switch to fast mode";
  ASSERT_GE(t.platform.pauses.size(), 3u);
  EXPECT_EQ(t.platform.pauses[0], 1000);
}

// A folder that another run holds is refused before the clean-up, in the
// version box like every later failure, and the earlier results stay.
TEST(MatchFlow, AFolderHeldByAnotherRunEndsInTheBoxRemovingNothing) {
  class HeldFolder : public testing::TestPlatform {
   public:
    void LockFolder() override { Fail("another run of pugnora holds this folder (process 7)"); }
  };
  HeldFolder platform;
  testing::InstallMatch(platform);
  for (std::string_view name : kResultFiles) platform.results[std::string(name)] = "an earlier bout's\r\n";
  const auto earlier = platform.results;
  platform.Keys({"x", "o"});
  Bout b;
  b.platform = &platform;
  const ProgramEnd end = testing::ExpectProgramEnd([&] { LoadMatch(b); });
  EXPECT_EQ(end.status, 1);
  EXPECT_EQ(end.cause, "another run of pugnora holds this folder (process 7)");
  EXPECT_EQ(platform.waits, 2) << "the box took its keys";
  EXPECT_EQ(platform.results, earlier);
}

// The last float of minutes whose round the clock can count through: its
// product with 60 rounds to the bound itself. The next float up is refused.
constexpr float kLastMinutes = 34952.53515625f;
constexpr float kFirstRefusedMinutes = 34952.5390625f;

TEST(RoundLength, RoundsUpToTheBoundAreAcceptedAndLongerOnesRefused) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  ASSERT_EQ(RoundLengthOf(kLastMinutes), kLongestRound);
  ASSERT_EQ(std::nextafter(kLastMinutes, kInfinity), kFirstRefusedMinutes);
  struct Case {
    float minutes;
    bool refused;
  } cases[] = {{3, false},
               {0, false},
               {-5, false},  // every round is empty, as with 0
               {kLastMinutes, false},
               {kFirstRefusedMinutes, true},
               {1e9f, true},
               {kInfinity, true},
               {-kInfinity, true},
               {std::numeric_limits<float>::quiet_NaN(), true}};
  for (const Case& c : cases) {
    TestBout t;
    t.bout.roundMinutes = c.minutes;
    if (!c.refused) {
      CheckRoundMinutes(t.bout, "the test");
      continue;
    }
    auto end = testing::ExpectProgramEnd([&] { CheckRoundMinutes(t.bout, "--round-minutes"); });
    EXPECT_EQ(end.status, 1);
    EXPECT_EQ(end.cause.rfind("--round-minutes asks for rounds of " + DescribeNumber(c.minutes) + " minutes", 0), 0u)
        << end.cause;
  }
}

// The card's settings are refused as soon as they are taken: the box takes
// its key before the tale of the tape could wait for one.
TEST(RoundLength, RoundsTheClockCannotCountThroughEndTheRunInTheBox) {
  struct Case {
    std::string settings;
    bool takedownsOnly;
    std::string cause;
  } cases[] = {
      {"34952.5390625@@1@@3@@n@@", false,
       "card.cnf: the match settings line \"34952.5390625@@1@@3@@n@@\" asks for rounds of 34952.54 minutes "
       "(2097152.2 seconds); the round clock counts through at most 2097152 seconds, 34952.535 minutes"},
      // Without the refusal this bout would run for ever: nothing but the
      // bell could end it, and the clock stops short of the bell.
      {"1e9@@3@@3@@n@@", true, "card.cnf: the match settings line \"1e9@@3@@3@@n@@\" asks for rounds of 1e+09 minutes"},
      {"1e39@@3@@3@@n@@", false, "asks for rounds of inf minutes (inf seconds); the round clock counts through"},
      {"-1e39@@3@@3@@n@@", false, "asks for rounds of -inf minutes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings);
    TestBout t;
    if (c.takedownsOnly) {
      testing::InstallMatch(t.platform, testing::TakedownOnlyCard(c.settings), testing::TakedownOnlyData());
    } else {
      testing::Card card;
      card.settings = c.settings;
      testing::InstallMatch(t.platform, card);
    }
    t.platform.Keys({"o"});
    t.platform.fractions.assign(400, 0.5f);
    auto end = testing::ExpectProgramEnd([&] { RunMatch(t.bout); });
    EXPECT_EQ(end.status, 1);
    EXPECT_NE(end.cause.find(c.cause), std::string::npos) << end.cause;
    EXPECT_EQ(t.platform.waits, 1);
    EXPECT_TRUE(t.platform.results.empty());
  }
}

// The longest round the clock can count through, on a card where only the
// bell ends the bout: the round is fought to its end and the run finishes.
TEST(RoundLength, TheLongestRoundIsFoughtToItsEnd) {
  // Half a million actions: on a screen that does not draw, so that the
  // play-by-play costs little and turns no pages.
  testing::SeededPlatform p(7, false);
  testing::InstallMatch(p, testing::TakedownOnlyCard(DescribeNumber(kLastMinutes) + "@@1@@0@@n@@"),
                        testing::TakedownOnlyData());
  p.Keys({"tale of the tape", "end of the round", "closing"});
  Bout b;
  b.platform = &p;
  RunMatch(b);
  EXPECT_EQ(b.roundLength, kLongestRound);
  EXPECT_EQ(b.round, 2);
  EXPECT_EQ(b.finishKind, 0);
  EXPECT_GE(b.clock, kLongestRound);
  EXPECT_LT(b.clock, kLongestRound + 6);
  EXPECT_EQ(p.waits, 3);
  EXPECT_TRUE(p.results.count(kWinnerFile));
}

// Keys and draws for a whole run: "o" at every wait, nothing waiting at a
// poll, and a fixed generator for the draws. Notes what the status area's
// first row showed at every pause.
class OvertimePlatform : public testing::SeededPlatform {
 public:
  explicit OvertimePlatform(std::uint64_t seed) : SeededPlatform(seed) {}
  std::string WaitForKeyboard() override {
    ++waits;
    return "o";
  }
  void Pause(float steps) override {
    TestPlatform::Pause(steps);
    firstRows.push_back(Row(1));
  }
  std::vector<std::string> firstRows;
};

TEST(MatchFlow, TheOvertimeRoundRunsOnceUnderTheOvertimeStatus) {
  // A card of no rounds is a draw of 0 to 0 with nothing fought, so the
  // first decision offers overtime; "o" at every later wait shows that no
  // second offer follows the overtime round.
  for (std::uint64_t seed = 1; seed <= 5; ++seed) {
    OvertimePlatform p(seed);
    testing::Card card;
    card.settings = "1@@0@@3@@n@@";
    testing::InstallMatch(p, card);
    Bout b;
    b.platform = &p;
    RunMatch(b);
    EXPECT_EQ(b.overtime, 1) << seed;
    EXPECT_EQ(b.roundCount, 1) << seed;
    EXPECT_EQ(b.round, b.finishKind == 0 ? 2 : 1) << seed;
    EXPECT_TRUE(p.results.count("plugin.win")) << seed;
    // The introduction's three lines, then the overtime round's.
    ASSERT_GT(p.firstRows.size(), 3u) << seed;
    EXPECT_EQ(p.firstRows[2], "Round 1 of 0") << seed;
    EXPECT_EQ(p.firstRows[3], "Overtime") << seed;
  }
}

}  // namespace
}  // namespace pugnora
