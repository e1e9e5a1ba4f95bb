#pragma once
// The bout as text, gathered from what it tells while it is fought: the
// lines it prints at the cursor, whole however wide, and the screens it
// draws whole, row by row. UTF-8 with the screen's own glyphs (code page
// 437), so that no byte of a name reaches a reader as a control character;
// every line ends with LF.
#include <string>
#include <string_view>

#include "platform/text_screen.h"

namespace pugnora {

class Transcript {
 public:
  // Part of the line being printed, in code page 437.
  void AddText(std::string_view text);
  void EndLine();
  // Rows `firstRow` to `lastRow` of `screen` as shown, trailing blanks off.
  void AddRows(const TextScreen& screen, int firstRow, int lastRow);

  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace pugnora
