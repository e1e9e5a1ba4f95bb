#pragma once
// The bout as text, gathered from what it tells while it is fought: the
// lines it prints at the cursor, whole however wide, and the screens it
// draws whole, row by row; besides, what the screen shows only in its
// status area or not at all: the heading of each round and the keys that
// changed the bout's course. UTF-8 with the screen's own glyphs (code page
// 437), so that no byte of a name reaches a reader as a control character;
// every line ends with LF.
#include <string>
#include <string_view>

#include "platform/text_screen.h"

namespace pugnora {

// The mark of a key that changed the bout's course, as the transcript
// puts it on a line of its own, in UTF-8: "[Key c: what it did]".
std::string KeyMarkText(std::string_view key, std::string_view effect);

class Transcript {
 public:
  // Part of the line being printed, in code page 437.
  void AddText(std::string_view text);
  void EndLine();
  // Rows `firstRow` to `lastRow` of `screen` as shown, trailing blanks off,
  // after one blank line that parts them from what was told before.
  void AddRows(const TextScreen& screen, int firstRow, int lastRow);
  // A line of its own after one blank line: "Round 2 of 3 (03:00)".
  void AddHeading(std::string_view heading);
  // A line of its own where `key` was taken: "[Key c: what it did]".
  void AddKeyMark(std::string_view key, std::string_view effect);

  const std::string& Text() const { return text_; }

 private:
  // Ends a line left open, so that what follows starts a line of its own.
  void CloseLine();
  // The same, and one blank line unless the text is empty or ends with one.
  void OpenParagraph();

  std::string text_;
};

}  // namespace pugnora
