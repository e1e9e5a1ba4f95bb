#pragma once
// The 80x25 colour text screen as the program sees it: cells of a
// code-page-437 byte and a colour attribute, a cursor, and the DOS rules for
// wrapping and scrolling. The terminal is only a view of this screen.
#include <array>
#include <cstdint>
#include <string_view>

namespace pugnora {

inline constexpr int kRows = 25;
inline constexpr int kColumns = 80;

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t fg = 7;
  std::uint8_t bg = 0;
  bool operator==(const Cell&) const = default;
};

struct CursorState {
  int row = 1;
  int col = 1;
  bool pendingWrap = false;  // the last write filled column 80
};

class TextScreen {
 public:
  // A screen that does not draw keeps no cells and no cursor: every call is
  // a no-op. Headless runs use it so that telling the fight costs nothing.
  explicit TextScreen(bool drawing = true) : drawing_(drawing) {}

  bool Drawing() const { return drawing_; }

  void SetColor(int fg, int bg);
  void Clear();
  void Locate(int row, int col);
  void Write(std::string_view text);
  void LineBreak();

  int CursorRow() const { return cursor_.row; }
  int CursorCol() const { return cursor_.col; }
  CursorState Cursor() const { return cursor_; }
  void SetCursor(CursorState c) { cursor_ = c; }

  // Rows and columns count from 1; outside the screen a blank is returned.
  Cell CellAt(int row, int col) const;
  std::uint8_t CharAt(int row, int col) const { return CellAt(row, col).ch; }
  // Every cell, row by row from the top.
  const std::array<std::array<Cell, kColumns>, kRows>& Cells() const { return cells_; }
  int Foreground() const { return fg_; }
  int Background() const { return bg_; }

 private:
  void PutChar(std::uint8_t ch);
  void AdvanceRow();
  void ScrollUp();

  bool drawing_;
  std::array<std::array<Cell, kColumns>, kRows> cells_{};
  CursorState cursor_;
  std::uint8_t fg_ = 7;
  std::uint8_t bg_ = 0;
};

}  // namespace pugnora
