/*
 * Turns pause steps into a timed terminal sleep.
 */
#include "terminal/system_platform.h"

namespace pugnora {

void PauseOn(Terminal& terminal, const TextScreen& screen, float steps) {
  const double micros = PauseMicroseconds(steps);
  // The cast drops fractions of a microsecond.
  if (micros > 0) terminal.Sleep(screen, static_cast<long>(micros));
}

}  // namespace pugnora
