#pragma once
// What the view on the Windows console decides without the console: the
// cells it shows and the keys it hands the bout, the same as the terminal
// view gives on Linux and as the PC's keyboard gave them.
#include <windows.h>

#include <string>

#include "platform/text_screen.h"

namespace pugnora {

// The console's cell for `cell`: its glyph in Unicode and the PC's
// attribute, but for blinking, which the console does not do (the
// background's high bit is left out, as on the terminal).
CHAR_INFO ConsoleCellOf(const Cell& cell);
// The console has no dim text; a colour dimmed is the one a step darker
// on the PC's palette: a bright one its normal one, light grey dark grey
// (which stays dark grey: black would not show on black).
Cell Dimmed(Cell cell);

// The key of a console key event: printable keys their character (UTF-8),
// Enter "\r", Escape "\x1b", Backspace "\b"; special keys "\0" and the
// PC's scan code. Empty for a key that is let go, a modifier alone, and
// the first half of a character beyond the Basic Multilingual Plane, which
// `pendingHalf` keeps for the next event.
std::string KeyOfEvent(const KEY_EVENT_RECORD& event, wchar_t& pendingHalf);

}  // namespace pugnora
