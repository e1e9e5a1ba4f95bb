#include "platform/transcript.h"

#include "platform/cp437.h"

namespace pugnora {

void Transcript::AddText(std::string_view text) { AppendCp437AsUtf8(text_, text); }

void Transcript::EndLine() { text_ += '\n'; }

void Transcript::AddRows(const TextScreen& screen, int firstRow, int lastRow) {
  std::string row;
  for (int r = firstRow; r <= lastRow; ++r) {
    row.clear();
    for (int col = 1; col <= kColumns; ++col) row += static_cast<char>(screen.CharAt(r, col));
    row.resize(row.find_last_not_of(' ') + 1);  // npos + 1 is 0: a blank row is empty
    AddText(row);
    EndLine();
  }
}

}  // namespace pugnora
