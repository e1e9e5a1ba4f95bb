/*
 * Fills the table of console functions with the system's own and keeps one such table for the
 * whole process, handed out by reference so that a replaced member takes effect at the next call.
 */
#include "console/console_calls.h"

namespace pugnora {

ConsoleCalls SystemConsoleCalls() {
  // Filled by position: the order must be that of the members in ConsoleCalls.
  return {
      GetStdHandle,
      [](HANDLE console, DWORD* mode) { return GetConsoleMode(console, mode); },
      SetConsoleMode,
      [] {
        return CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                         CONSOLE_TEXTMODE_BUFFER, nullptr);
      },
      SetConsoleActiveScreenBuffer,
      CloseHandle,
      SetConsoleScreenBufferSize,
      SetConsoleCursorInfo,
      GetConsoleScreenBufferInfo,
      [](HANDLE buffer, const CHAR_INFO* cells, COORD size, SMALL_RECT* region) {
        return WriteConsoleOutputW(buffer, cells, size, {0, 0}, region);
      },
      GetNumberOfConsoleInputEvents,
      WaitForSingleObject,
      [](HANDLE input, INPUT_RECORD* record) {
        DWORD got = 0;
        // A read that succeeds without a record counts as failed.
        return ReadConsoleInputW(input, record, 1, &got) != 0 && got == 1 ? TRUE : FALSE;
      },
      SetConsoleCtrlHandler,
      ExitProcess,
      GetConsoleTitleW,
      SetConsoleTitleW,
  };
}

ConsoleCalls& ConsoleCallsInUse() {
  static ConsoleCalls calls = SystemConsoleCalls();
  return calls;
}

}  // namespace pugnora
