#include "os/pending_temporary.h"

#include <windows.h>

#include <cerrno>
#include <mutex>

#include "windows/console_events.h"
#include "windows/system_text.h"

namespace pugnora {

namespace {

// What the console's handler needs. Windows calls it on a thread of its
// own, so the file's creation and its removal there take turns.
std::mutex pendingMutex;
std::wstring pendingPath;  // empty when no file is pending

// Ctrl+C, Ctrl+Break, the console closed, the user logging off or the
// system shutting down: each ends the program unless a handler keeps it,
// so the pending file goes first and the next handler (the console view's,
// then the system's, which ends the program) takes the event as before.
// Held back, the event ends nothing here: the write goes on.
BOOL WINAPI RemovePending(DWORD) {
  if (StopEventsHeld()) return FALSE;
  const std::lock_guard<std::mutex> hold(pendingMutex);
  if (!pendingPath.empty()) DeleteFileW(pendingPath.c_str());
  return FALSE;
}

}  // namespace

PendingTemporary::PendingTemporary() { SetConsoleCtrlHandler(RemovePending, TRUE); }

PendingTemporary::~PendingTemporary() {
  {
    const std::lock_guard<std::mutex> hold(pendingMutex);
    pendingPath.clear();
  }
  SetConsoleCtrlHandler(RemovePending, FALSE);
}

long ProcessNumber() { return static_cast<long>(GetCurrentProcessId()); }

int PendingTemporary::Create(const std::string& path, const std::function<int()>& create) {
  const std::lock_guard<std::mutex> hold(pendingMutex);
  pendingPath.clear();
  path_ = path;
  const int fd = create();
  const int error = errno;
  if (fd >= 0) pendingPath = Wide(path_);
  errno = error;
  return fd;
}

}  // namespace pugnora
