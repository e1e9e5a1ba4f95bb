/*
 * Gathers the bout's text in one growing UTF-8 string. Whether a line is open, or a blank line
 * already parts two paragraphs, is read from the end of that string rather than kept in a flag, so
 * whatever appends to it must leave its line ends in place.
 */
#include "platform/transcript.h"

#include "util/cp437.h"

namespace pugnora {

void Transcript::AddText(std::string_view text) { AppendCp437AsUtf8(text_, text); }

void Transcript::EndLine() { text_ += '\n'; }

void Transcript::AddRows(const TextScreen& screen, int firstRow, int lastRow) {
  OpenParagraph();
  std::string row;
  for (int r = firstRow; r <= lastRow; ++r) {
    row.clear();
    for (int col = 1; col <= kColumns; ++col) row += static_cast<char>(screen.CharAt(r, col));
    row.resize(row.find_last_not_of(' ') + 1);  // npos + 1 is 0: a blank row is empty
    AddText(row);
    EndLine();
  }
}

void Transcript::AddHeading(std::string_view heading) {
  OpenParagraph();
  AddText(heading);
  EndLine();
}

std::string KeyMarkText(std::string_view key, std::string_view effect) {
  std::string mark = "[Key ";
  AppendCp437AsUtf8(mark, key);
  mark += ": ";
  AppendCp437AsUtf8(mark, effect);
  return mark + "]";
}

void Transcript::AddKeyMark(std::string_view key, std::string_view effect) {
  CloseLine();
  text_ += KeyMarkText(key, effect) + "\n";
}

void Transcript::CloseLine() {
  if (!text_.empty() && text_.back() != '\n') EndLine();
}

void Transcript::OpenParagraph() {
  CloseLine();
  // After an open line "abc", CloseLine adds one LF and this adds a second; text that already ends
  // in a blank line gets neither.
  if (!text_.empty() && !text_.ends_with("\n\n")) EndLine();
}

}  // namespace pugnora
