/*
 * Translates between the PC's text mode and the Windows console: cells on the way out, key events
 * on the way in. KeyOfEvent keeps no state of its own. The caller hands it the same `pendingHalf`
 * each time, so that the two halves of a character meet.
 */
#include "console/console_view.h"

#include "util/cp437.h"

namespace pugnora {

namespace {

// The PC's codes for the special keys, after the leading "\0"; 0 for a key
// that is none of them.
char ScanCodeOf(WORD key) {
  // F1 to F10 run on without a gap in both numberings: F10 gives 59 + 9 = 68.
  if (key >= VK_F1 && key <= VK_F10) return static_cast<char>(59 + key - VK_F1);
  switch (key) {
    case VK_F11: return static_cast<char>(133);
    case VK_F12: return static_cast<char>(134);
    case VK_HOME: return 71;
    case VK_UP: return 72;
    case VK_PRIOR: return 73;
    case VK_LEFT: return 75;
    case VK_RIGHT: return 77;
    case VK_END: return 79;
    case VK_DOWN: return 80;
    case VK_NEXT: return 81;
    case VK_INSERT: return 82;
    case VK_DELETE: return 83;
    default: return 0;
  }
}

}  // namespace

CHAR_INFO ConsoleCellOf(const Cell& cell) {
  CHAR_INFO out{};
  out.Char.UnicodeChar = static_cast<WCHAR>(Cp437ToUnicode(cell.ch));
  // Foreground 14 on background 12 gives 0x4E, the background's 8 dropped.
  out.Attributes = static_cast<WORD>(((cell.bg & 7) << 4) | (cell.fg & 0x0F));
  return out;
}

Cell Dimmed(Cell cell) {
  if (cell.fg > 8) {
    cell.fg = static_cast<std::uint8_t>(cell.fg - 8);
  } else if (cell.fg == 7) {
    cell.fg = 8;
  }
  return cell;
}

std::string KeyOfEvent(const KEY_EVENT_RECORD& event, wchar_t& pendingHalf) {
  if (!event.bKeyDown) return {};
  const wchar_t unit = event.uChar.UnicodeChar;
  // Tested before the character, as Shift+Tab can carry a plain tab.
  if (event.wVirtualKeyCode == VK_TAB && (event.dwControlKeyState & SHIFT_PRESSED) != 0) return {'\0', 15};
  if (unit == 0) {
    const char code = ScanCodeOf(event.wVirtualKeyCode);
    return code == 0 ? std::string() : std::string{'\0', code};
  }
  if (unit >= 0xD800 && unit < 0xDC00) {
    pendingHalf = unit;
    return {};
  }
  char32_t c = unit;
  if (unit >= 0xDC00 && unit < 0xE000) {
    if (pendingHalf == 0) return {};
    // 0xD83D and then 0xDE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
    c = 0x10000 + ((static_cast<char32_t>(pendingHalf) - 0xD800) << 10) + (unit - 0xDC00);
  }
  // A first half left without its second is forgotten at the next whole character.
  pendingHalf = 0;
  if (c == L'\n') return "\r";
  if (c == 127) return "\b";
  return Utf8Of(c);
}

}  // namespace pugnora
