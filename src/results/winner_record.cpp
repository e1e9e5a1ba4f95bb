#include <iterator>
#include <string>
#include <vector>

#include "results/results.h"
#include "screen/screen.h"

namespace pugnora {

namespace {

// 1 or 2 for the winning fighter; a draw (3) reads 0 for the host.
float WinnerCode(const Bout& b) { return b.winner == 1 || b.winner == 2 ? b.winner : 0; }

}  // namespace

void WriteWinnerRecord(Bout& b) {
  b.platform->BoutOver();
  ClearScreen(b);
  if (!b.platform->Told()) return;
  // Two constants, the outcome, then each fighter's roster number led by 1.
  const float values[] = {1, 2, WinnerCode(b), 1, FighterAt(b, 1).rosterNumber, 1, FighterAt(b, 2).rosterNumber};
  std::vector<std::string> lines;
  lines.reserve(std::size(values));
  for (float value : values) lines.push_back(PrintedForm(value));
  b.platform->WriteResultFile(kWinnerFile, lines);
}

}  // namespace pugnora
