#include "os/sleep.h"

#include <windows.h>

namespace pugnora {

// In whole milliseconds, rounded up: a wait is never cut short.
void SleepMicroseconds(long microseconds) {
  if (microseconds <= 0) return;
  Sleep(static_cast<DWORD>((microseconds + 999) / 1000));
}

}  // namespace pugnora
