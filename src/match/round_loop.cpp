#include "match/round_loop.h"

#include <string>
#include <string_view>

#include "engine/engine.h"
#include "engine/strike_exchange.h"
#include "results/results.h"
#include "screen/screen.h"

namespace pugnora {

namespace {

// Reads the keyboard without waiting; "f" switches to fast mode for good.
// Inline: the round loop polls before every action.
inline void PollForFastMode(Bout& b) {
  b.platform->PollKey(b.lastKey);
  if (b.lastKey == "f") b.fastMode = 1;
}

void OpenRound(Bout& b) {
  PollForFastMode(b);
  RoundPoints(b, 1, b.round) = 0;
  RoundPoints(b, 2, b.round) = 0;
  b.clock = 0;
  FighterAt(b, 1).punchesLanded = 0;
  FighterAt(b, 2).punchesLanded = 0;
  TellRoundHeading(b);
  PrintPlay(b, "The bell rings.");
  DrawStatusBar(b);
  const float r = Roll(b, 5);
  if (r <= 3) {
    PrintPlay(b, FighterAt(b, 1).name, " and ", FighterAt(b, 2).name, " circle each other in the ring.");
    b.attacker = Roll(b, 2);
  } else {
    b.attacker = r == 4 ? 1 : 2;
  }
}

// Only a fighter who is behind on health seeks the clinch, and it gives him
// a moment to recover.
void Clinch(Bout& b) {
  Fighter& attacker = FighterAt(b, b.attacker);
  PrintPlay(b, attacker.name, " goes into a clinch.");
  PrintPlay(b, b.refereeName, " breaks it up.");
  PrintPlay(b, b.refereeName, " continues the fight.");
  attacker.health += Roll(b, 5);
}

// The actions of one round until the clock runs out. False when the fight
// ended inside the round.
bool FightRound(Bout& b) {
  while (b.clock < b.roundLength) {
    PollForFastMode(b);
    if (Roll(b, 10) > 8) b.attacker = 3 - b.attacker;
    // The roll is looked at first: it rarely lets a clinch through.
    const float q = Roll(b, 60);
    if (q < 5 && FighterAt(b, b.attacker).health < FighterAt(b, DefenderOf(b)).health) {
      Clinch(b);
    } else {
      StrikeExchange(b);
      // 0, going on, is tested first: nearly every exchange ends nothing.
      if (b.finishKind != 0 && (b.finishKind == 1 || b.finishKind == 2)) return false;
      if (b.bellDuringCount == 1) return true;
      b.exchangesSinceMove += 1;
    }
    if (b.exchangesSinceMove > 3) {
      b.exchangesSinceMove = 0;
      RingMovement(b);
    }
  }
  return true;
}

void TellRoundStats(Bout& b) {
  if (!b.platform->Told()) return;
  const Fighter& f1 = FighterAt(b, 1);
  const Fighter& f2 = FighterAt(b, 2);
  constexpr std::string_view kHeading = "Fight Stats For Round";
  const std::string round = NumberText(b.round);
  PrintPlay(b, kHeading, round);
  PrintPlay(b, HorizontalLine(static_cast<int>(kHeading.size() + round.size())));
  PrintPlay(b, "Punches Landed - ", f1.name, " - ", NumberText(f1.punchesLanded));
  PrintPlay(b, "                 ", f2.name, " - ", NumberText(f2.punchesLanded));
  PrintPlay(b, "Knockdowns - ", f1.name, " - ", NumberText(Knockdowns(b, 1, b.round)));
  PrintPlay(b, "             ", f2.name, " - ", NumberText(Knockdowns(b, 2, b.round)));
}

void CloseRound(Bout& b) {
  // A bell that ended a count has already been told by the count.
  if (b.bellDuringCount == 0 && b.platform->Told()) {
    PrintPlay(b, "The bell rings, signaling the end of round", NumberText(b.round), ".");
  }
  b.bellDuringCount = 0;
  PrintPlay(b);
  TellRoundStats(b);
  AwardPunchesPoints(b);
  b.round += 1;
  if (b.fastMode == 0) {
    b.lastKey = b.platform->WaitKey(Wait::RoundEnd);
    if (b.lastKey == "f") b.fastMode = 1;
  }
  ClearScreen(b);
  Locate(b, 6, 1);
  FighterAt(b, 1).health += Roll(b, 50);
  FighterAt(b, 2).health += Roll(b, 50);
}

}  // namespace

void RunRounds(Bout& b) {
  while (b.round <= b.roundCount) {
    OpenRound(b);
    if (!FightRound(b)) return;
    CloseRound(b);
  }
}

}  // namespace pugnora
