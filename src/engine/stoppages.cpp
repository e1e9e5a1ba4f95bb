#include <cmath>

#include "engine/engine.h"
#include "results/results.h"
#include "screen/screen.h"

namespace pugnora {

// The stoppage takes the time of the most recent count of the bout (none
// before the first count): 1.25 s for each number the referee reached.
void StopFight(Bout& b, bool towelAllowed) {
  const Fighter& loser = FighterAt(b, DefenderOf(b));
  if (towelAllowed && !loser.cornerName.empty()) {
    PrintPlay(b, loser.cornerName, " throws in the towel for ", loser.name, ".");
  } else {
    PrintPlay(b, b.refereeName, " stops the fight.");
  }
  b.finishKind = 2;
  b.clock += b.count * 1.25f;
  b.winner = b.attacker;
  AnnounceFinish(b, FinishMethod::TechnicalKnockout);
  b.winner = b.attacker;
}

namespace {

void TellFinish(Bout& b, FinishMethod method) {
  const std::string t = ClockText(std::floor(b.clock));
  const std::string& winner = FighterAt(b, b.attacker).name;
  const char* how = method == FinishMethod::Knockout ? "knockout" : "technical knockout";
  PrintPlay(b);
  if (b.overtime == 0) {
    PrintPlay(b, "The winner is ", winner, " via ", RoundOrdinal(b, b.round), "-round ", how, " at the ", t, " mark.");
  } else {
    PrintPlay(b, "The winner is ", winner, " via ", how, " at the ", t, " mark in overtime.");
  }
}

}  // namespace

// The wait is made in fast mode too: the operator sees how the bout ended.
std::string AnnounceFinish(Bout& b, FinishMethod method) {
  if (b.platform->Told()) TellFinish(b, method);
  std::string key = b.platform->WaitKey(method == FinishMethod::Knockout ? Wait::Knockout : Wait::Stoppage);
  if (key == "f") WriteFinishFile(b);
  return key;
}

}  // namespace pugnora
