#pragma once
// The console's calls the view makes, one member each, so that a test can
// put a console in memory in their place: the view's one Terminal holds
// the process's console, so the calls are the process's too.
#include <windows.h>

#include <functional>

namespace pugnora {

struct ConsoleCalls {
  std::function<HANDLE(DWORD which)> standardHandle;
  std::function<BOOL(HANDLE, DWORD* mode)> getMode;
  std::function<BOOL(HANDLE, DWORD mode)> setMode;
  std::function<HANDLE()> createBuffer;
  std::function<BOOL(HANDLE)> setActiveBuffer;
  std::function<BOOL(HANDLE)> closeBuffer;
  std::function<BOOL(HANDLE, COORD size)> setBufferSize;
  std::function<BOOL(HANDLE, const CONSOLE_CURSOR_INFO*)> setCursor;
  std::function<BOOL(HANDLE, CONSOLE_SCREEN_BUFFER_INFO*)> bufferInfo;
  std::function<BOOL(HANDLE, const CHAR_INFO* cells, COORD size, SMALL_RECT* region)> writeCells;
  std::function<BOOL(HANDLE, DWORD* count)> pendingEvents;
  // WaitForSingleObject on the input.
  std::function<DWORD(HANDLE, DWORD milliseconds)> waitForInput;
  std::function<BOOL(HANDLE, INPUT_RECORD*)> readEvent;
  std::function<BOOL(PHANDLER_ROUTINE, BOOL add)> setEventHandler;
  std::function<void(UINT status)> exitProcess;
  // GetConsoleTitleW and SetConsoleTitleW.
  std::function<DWORD(LPWSTR title, DWORD size)> getTitle;
  std::function<BOOL(LPCWSTR title)> setTitle;
};

// The system's own.
ConsoleCalls SystemConsoleCalls();
// The calls the view makes: the system's, unless a test put others here.
ConsoleCalls& ConsoleCallsInUse();

}  // namespace pugnora
