/*
 * Asks the console whether standard output or standard error goes to it, and how wide its visible
 * window is.
 */
#include "os/output_terminal.h"

#include <windows.h>

namespace pugnora {

namespace {

bool IsConsole(DWORD which) {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(which), &mode) != 0;
}

}  // namespace

std::optional<std::size_t> OutputTerminalColumns() {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!IsConsole(STD_OUTPUT_HANDLE) || GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &info) == 0) {
    return std::nullopt;
  }
  // Both edges lie inside the window: Left 0 and Right 79 make 80 columns.
  const int columns = info.srWindow.Right - info.srWindow.Left + 1;
  if (columns <= 0) return std::nullopt;
  return static_cast<std::size_t>(columns);
}

bool ErrorIsTerminal() { return IsConsole(STD_ERROR_HANDLE); }

}  // namespace pugnora
