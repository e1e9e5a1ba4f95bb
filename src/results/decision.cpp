#include "results/results.h"

namespace pugnora {

void ShowFinalScorecard(Bout&) {}
void DecideResult(Bout&) {}
void AwaitFinalKey(Bout& b) {
  b.lastKey = b.platform->WaitKey();
  WriteWinnerRecord(b);
}
void RollInjuries(Bout&) {}
std::string ScreenRowText(Bout&, int) { return {}; }
void WriteFinishFile(Bout&) {}
void WriteWinnerRecord(Bout& b) { b.platform->EndProgram(0); }

}  // namespace pugnora
