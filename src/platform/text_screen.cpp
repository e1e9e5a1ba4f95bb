#include "platform/text_screen.h"

namespace pugnora {

void TextScreen::SetColor(int fg, int bg) {
  fg_ = static_cast<std::uint8_t>(fg & 15);
  bg_ = static_cast<std::uint8_t>(bg & 7);
}

void TextScreen::Clear() {
  if (!drawing_) return;
  for (auto& row : cells_) row.fill(Cell{' ', fg_, bg_});
  cursor_ = CursorState{};
}

void TextScreen::Locate(int row, int col) {
  if (!drawing_) return;
  cursor_ = CursorState{row, col, false};
}

void TextScreen::Write(std::string_view text) {
  if (!drawing_) return;
  for (char c : text) PutChar(static_cast<std::uint8_t>(c));
}

void TextScreen::LineBreak() {
  if (!drawing_) return;
  AdvanceRow();
}

Cell TextScreen::CellAt(int row, int col) const {
  if (row < 1 || row > kRows || col < 1 || col > kColumns) return Cell{};
  return cells_[row - 1][col - 1];
}

// A cursor placed beyond column 80 (or outside the rows) drops what is
// written until the next line break: text running off the screen is clipped.
// Text that reaches column 80 naturally continues on the next row, but only
// when the next character arrives, so a line of exactly 80 characters
// followed by a line break takes one row, as on the DOS screen.
void TextScreen::PutChar(std::uint8_t ch) {
  if (cursor_.pendingWrap) AdvanceRow();
  const bool onScreen = cursor_.row >= 1 && cursor_.row <= kRows &&
                        cursor_.col >= 1 && cursor_.col <= kColumns;
  if (onScreen) cells_[cursor_.row - 1][cursor_.col - 1] = Cell{ch, fg_, bg_};
  if (cursor_.col == kColumns && onScreen) {
    cursor_.pendingWrap = true;
  } else if (cursor_.col <= kColumns) {
    ++cursor_.col;
  }
}

// Rows 1 to 24 scroll; row 25 holds the title and never moves.
void TextScreen::AdvanceRow() {
  cursor_.pendingWrap = false;
  cursor_.col = 1;
  if (cursor_.row >= kRows - 1 && cursor_.row <= kRows) {
    ScrollUp();
    cursor_.row = kRows - 1;
  } else {
    ++cursor_.row;
  }
}

void TextScreen::ScrollUp() {
  for (int r = 0; r + 1 < kRows - 1; ++r) cells_[r] = cells_[r + 1];
  cells_[kRows - 2].fill(Cell{' ', fg_, bg_});
}

}  // namespace pugnora
