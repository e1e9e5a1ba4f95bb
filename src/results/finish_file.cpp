#include <string>
#include <vector>

#include "results/results.h"

namespace pugnora {

// The screen's own bytes (code page 437), so the scorecard's lines are 196.
std::string ScreenRowText(Bout& b, int row) {
  std::string text;
  text.reserve(kColumns);
  for (int col = 1; col <= kColumns; ++col) text += static_cast<char>(b.platform->screen.CharAt(row, col));
  const std::size_t end = text.find_last_not_of(' ');
  text.resize(end == std::string::npos ? 0 : end + 1);
  return text;
}

// Rows 1 to 24; the title row is left out. The screen is not changed.
void WriteFinishFile(Bout& b) {
  b.platform->TellKeyTaken("f", "finish snapshot taken (plugin.fin)");
  std::vector<std::string> rows;
  for (int row = 1; row <= kRows - 1; ++row) rows.push_back(ScreenRowText(b, row));
  b.platform->WriteResultFile(kFinishFile, rows);
}

}  // namespace pugnora
