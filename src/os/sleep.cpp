/*
 * Splits the count into whole seconds and nanoseconds for nanosleep: 2500000 becomes 2 and
 * 500000000.
 */
#include "os/sleep.h"

#include <ctime>

namespace pugnora {

void SleepMicroseconds(long microseconds) {
  if (microseconds <= 0) return;
  const timespec rest{static_cast<std::time_t>(microseconds / 1000000), (microseconds % 1000000) * 1000};
  nanosleep(&rest, nullptr);
}

}  // namespace pugnora
