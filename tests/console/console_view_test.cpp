// What the view on the Windows console shows and takes: the PC's cells as
// the console's, and the console's key events as the keys the terminal
// view gives on Linux.
#include "console/console_view.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace pugnora {
namespace {

KEY_EVENT_RECORD Key(WORD virtualKey, wchar_t unit, DWORD modifiers = 0, BOOL down = TRUE) {
  KEY_EVENT_RECORD event{};
  event.bKeyDown = down;
  event.wRepeatCount = 1;
  event.wVirtualKeyCode = virtualKey;
  event.uChar.UnicodeChar = unit;
  event.dwControlKeyState = modifiers;
  return event;
}

TEST(ConsoleView, KeysAreTheTerminalViewsKeys) {
  const struct {
    const char* what;
    KEY_EVENT_RECORD event;
    std::string key;
  } cases[] = {
      {"a letter", Key('F', L'f'), "f"},
      {"its capital", Key('F', L'F', SHIFT_PRESSED), "F"},
      {"Enter", Key(VK_RETURN, L'\r'), "\r"},
      {"Ctrl+Enter", Key(VK_RETURN, L'\n', LEFT_CTRL_PRESSED), "\r"},
      {"Escape", Key(VK_ESCAPE, 0x1b), "\x1b"},
      {"Backspace", Key(VK_BACK, 0x08), "\b"},
      {"a letter beyond ASCII", Key('E', L'\u00e9'), "\xc3\xa9"},
      {"F1", Key(VK_F1, 0), std::string("\0\x3b", 2)},
      {"F12", Key(VK_F12, 0), std::string("\0\x86", 2)},
      {"Up", Key(VK_UP, 0), std::string("\0\x48", 2)},
      {"Delete", Key(VK_DELETE, 0), std::string("\0\x53", 2)},
      {"Shift+Tab", Key(VK_TAB, L'\t', SHIFT_PRESSED), std::string("\0\x0f", 2)},
      {"Tab", Key(VK_TAB, L'\t'), "\t"},
      {"Shift alone", Key(VK_SHIFT, 0, SHIFT_PRESSED), ""},
      {"a key let go", Key('F', L'f', 0, FALSE), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    wchar_t half = 0;
    EXPECT_EQ(KeyOfEvent(c.event, half), c.key);
  }
}

TEST(ConsoleView, ACharacterInTwoHalvesIsOneKey) {
  wchar_t half = 0;
  EXPECT_EQ(KeyOfEvent(Key(0, 0xD83E), half), "");
  EXPECT_EQ(KeyOfEvent(Key(0, 0xDD4A), half), "\xf0\x9f\xa5\x8a");  // U+1F94A, a boxing glove
  EXPECT_EQ(KeyOfEvent(Key(0, 0xDD4A), half), "") << "a second half alone";
}

TEST(ConsoleView, ACellIsItsGlyphAndThePcsAttribute) {
  const struct {
    Cell cell;
    wchar_t glyph;
    WORD attribute;
  } cases[] = {
      {{'A', 7, 0}, L'A', 0x07},
      {{0xDB, 15, 1}, L'\u2588', 0x1F},   // a full block, bright white on blue
      {{0x03, 12, 7}, L'\u2665', 0x7C},   // a heart, bright red on white
      {{' ', 14, 0x0C}, L' ', 0x4E},      // the blink bit of the background left out
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.cell.ch));
    const CHAR_INFO shown = ConsoleCellOf(c.cell);
    EXPECT_EQ(shown.Char.UnicodeChar, c.glyph);
    EXPECT_EQ(shown.Attributes, c.attribute);
  }
}

// The console's nearest to dim text: a step darker, never black.
TEST(ConsoleView, ADimmedColourIsAStepDarker) {
  const std::pair<int, int> cases[] = {{7, 8}, {15, 7}, {14, 6}, {9, 1}, {8, 8}, {2, 2}, {0, 0}};
  for (const auto& [fg, dimmed] : cases) {
    const Cell cell = Dimmed(Cell{'x', static_cast<std::uint8_t>(fg), 4});
    EXPECT_EQ(cell, (Cell{'x', static_cast<std::uint8_t>(dimmed), 4})) << fg;
  }
}

}  // namespace
}  // namespace pugnora
