#include "match/match_flow.h"

#include <cmath>

#include "hostdata/match_card.h"
#include "hostdata/roster.h"
#include "hostdata/tale_of_the_tape.h"
#include "hostdata/version_gate.h"
#include "match/round_loop.h"
#include "results/results.h"
#include "screen/screen.h"
#include "util/plain_text.h"

namespace pugnora {

namespace {

// Start-up up to the match card: the earlier run's results removed, the
// version gate, the start values, the roster and the word tables. A run
// refused its folder, or one that cannot clear it, ends in the version box
// like every later failure.
void LoadHostData(Bout& b) {
  InstallVersionMessage(b);
  RemoveEarlierResults(b);
  CheckHostVersion(b);
  SetStartValues(b);
  SetColor(b, kYellow, kBlue);
  ClearScreen(b);
  SizeRosterTables(b);
  LoadRosterIndexes(b);
  PrepareForCard(b);
}

// From the tale of the tape to the end of the run, on a filled card.
void FightMatch(Bout& b) {
  ShowTaleOfTheTape(b);
  b.lastKey = b.platform->WaitKey(Wait::TaleOfTheTape);
  b.round = 1;
  b.clock = 0;
  SetRoundLength(b);
  SetStartHealth(b);
  ClearScreen(b);
  b.positionText = {"", "in the center of the ring", "in the corner", "near the ropes"};
  b.ringPosition = 1;
  IntroduceFighters(b);
  do {
    SetColor(b, kYellow, kBlue);
    DrawStatusBar(b);
    RunRounds(b);
    ShowFinalScorecard(b);
    DecideResult(b);
  } while (AwaitFinalKey(b));
}

}  // namespace

void PrepareForCard(Bout& b) {
  b.pauseLength = 1000;
  FillWordTables(b);
  SetColor(b, kYellow, kBlue);
  ClearScreen(b);
}

void LoadMatch(Bout& b) {
  LoadHostData(b);
  TakeSettings(b, LoadMatchCard(b));
}

void RunLoadedMatch(Bout& b) {
  FillRepertoires(b);
  FightMatch(b);
}

float RoundLengthOf(float minutes) { return minutes * 60; }

void CheckRoundMinutes(Bout& b, const std::string& source) {
  const float length = RoundLengthOf(b.roundMinutes);
  if (std::isfinite(length) && length <= kLongestRound) return;
  Fail(b, source + " asks for rounds of " + DescribeNumber(b.roundMinutes) + " minutes (" + DescribeNumber(length) +
              " seconds); the round clock counts through at most " + DescribeNumber(kLongestRound) + " seconds, " +
              DescribeNumber(kLongestRound / 60) + " minutes");
}

void CheckSettings(Bout& b, const std::string& source) {
  CheckRoundMinutes(b, source);
  SizeRoundTables(b);
}

void TakeSettings(Bout& b, const std::string& line) {
  ParseMatchSettings(b, line);
  CheckSettings(b, "card.cnf: the match settings line " + DoubleQuoted(line));
}

void SetRoundLength(Bout& b) {
  b.roundLength = RoundLengthOf(b.roundMinutes);
}

void SetStartHealth(Bout& b) {
  for (float i = 1; i <= 2; ++i) {
    Fighter& f = FighterAt(b, i);
    const float divisor = (1 - f.enduranceRating / 2000) * (1 - f.toughnessRating / 500);
    // Checked before it divides. A divisor that overflowed would leave a
    // start health of 0, and every later percentage of it a division by zero.
    const bool divides = divisor != 0 && std::isfinite(divisor);
    const float health = divides ? 500 / divisor : 0;
    if (!divides || !std::isfinite(health)) {
      Fail(b, "card.cnf: fighter " + std::to_string(static_cast<int>(i)) + " (" + f.name +
                  ") has no start health: endurance " + DescribeNumber(f.enduranceRating) + " and toughness " +
                  DescribeNumber(f.toughnessRating) + " make its divisor " + DescribeNumber(divisor));
    }
    f.health = health;
    f.healthMax = health;
  }
}

void IntroduceFighters(Bout& b) {
  const std::string& f1 = FighterAt(b, 1).name;
  const std::string& f2 = FighterAt(b, 2).name;
  DrawStatusBar(b);
  Locate(b, 6, 1);
  PrintPlay(b, b.refereeName, " brings ", f1, " and ", f2, " together in the center of the ring.");
  PrintPlay(b, b.refereeName, " says ", "\"Now, I want a good clean fight.  You two know the rules.  Are you ready?\"");
  PrintPlay(b, b.refereeName, " says ", "\"LET'S GET IT ON!\"");
}

void RunMatch(Bout& b) {
  LoadHostData(b);
  TakeSettings(b, ReadMatchCard(b));
  FightMatch(b);
}

}  // namespace pugnora
