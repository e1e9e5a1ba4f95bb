#include "os/stop_signals.h"

#include <windows.h>

#include <atomic>
#include <csignal>

#include "windows/console_events.h"

namespace pugnora {

namespace {

// The signal the C library names for the first event that came, 0 for
// none; set on the system's thread for the console's handlers.
std::atomic<int> arrived{0};
std::atomic<bool> held{false};

int SignalOf(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT: return SIGINT;
    case CTRL_BREAK_EVENT: return SIGBREAK;
    default: return SIGTERM;
  }
}

// Ctrl+C and Ctrl+Break are kept from the system, which would end the
// program. The console closed, the user logging off or the system shutting
// down end it as soon as the handler returns: the handler waits instead,
// for the program to end at its next look, for as long as the system lets
// it (some seconds).
BOOL WINAPI HoldStop(DWORD event) {
  int none = 0;
  arrived.compare_exchange_strong(none, SignalOf(event));
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) Sleep(INFINITE);
  return TRUE;
}

}  // namespace

bool StopEventsHeld() { return held.load(); }

// Ctrl+C that the caller ignores (a program started so) never reaches a
// handler: it stays ignored.
HeldStopSignals::HeldStopSignals() {
  arrived = 0;
  held = true;
  SetConsoleCtrlHandler(HoldStop, TRUE);
}

HeldStopSignals::~HeldStopSignals() {
  SetConsoleCtrlHandler(HoldStop, FALSE);
  held = false;
  if (signal_ == 0 && arrived != 0) {
    signal_ = arrived;
    EndAsStopped();
  }
}

int HeldStopSignals::Stop() {
  if (signal_ == 0) signal_ = arrived.load();
  return signal_;
}

// With the status the system gives a program that Ctrl+C ended, as every
// one of these events ends a program that does not hold it.
void HeldStopSignals::EndAsStopped() const { ExitProcess(static_cast<UINT>(STATUS_CONTROL_C_EXIT)); }

}  // namespace pugnora
