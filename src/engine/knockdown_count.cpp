#include "engine/engine.h"
#include "screen/screen.h"

namespace pugnora {

namespace {

// Steps of the pause after each number; the count keeps its pace in fast mode.
constexpr float kCountPause = 40000;

void RiseFromCount(Bout& b, const Fighter& downed) {
  PrintText(b, downed.name);
  PrintText(b, " gets to ");
  PrintText(b, PronounOf(b, downed.gender));
  PrintText(b, " feet.");
  EndLine(b);
  b.clock += b.count * 1.25f;
}

void SavedByTheBell(Bout& b, float countTime) {
  PrintText(b, "the bell rings, signaling the end of round");
  PrintText(b, NumberText(b.round));
  PrintText(b, ".");
  EndLine(b);
  b.bellDuringCount = 1;
  b.clock += countTime;
}

// Ten: the knockout stands unless the operator overrules it with "c", in
// which case the fall counts as a second knockdown and the fight goes on.
float CountedOut(Bout& b) {
  PrintText(b, "ten.");
  EndLine(b);
  PrintPlay(b, b.refereeName, " calls for the bell.");
  b.winner = b.attacker;
  if (AnnounceFinish(b, FinishMethod::Knockout) != "c") return 1;
  b.platform->TellKeyTaken("c", "knockout overruled, the fight goes on");
  Knockdowns(b, b.attacker, b.round) += 1;
  b.clock += 12.5f;
  return 0;
}

}  // namespace

// The count is written straight to the screen on one line, without the
// play-by-play's pacing or page turns between its numbers.
float KnockdownCount(Bout& b) {
  Fighter& downed = FighterAt(b, DefenderOf(b));
  b.count = 0;
  float countTime = 0;
  PrintText(b, b.refereeName);
  PrintText(b, " counts: ");
  while (b.count <= 8) {
    b.count += 1;
    PrintText(b, NumberWord(b, b.count));
    PrintText(b, ", ");
    b.platform->Pause(kCountPause);
    downed.health += Roll(b, 5);
    if (Roll(b, 100) < PercentOf(b, DefenderOf(b))) {
      RiseFromCount(b, downed);
      return 0;
    }
    if (b.savedByBell != 1) continue;
    // The bell is tested against the clock as it stood when the count began.
    countTime += 1 + RandomFraction(b) / 2;
    if (countTime + b.clock >= b.roundLength) {
      SavedByTheBell(b, countTime);
      return 0;
    }
  }
  return CountedOut(b);
}

}  // namespace pugnora
