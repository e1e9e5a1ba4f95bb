/*
 * Turns a pause in steps into a sleep on the terminal, skipping pauses of no length.
 */
#include "platform/system_platform.h"

namespace pugnora {

void PauseOn(Terminal& terminal, const TextScreen& screen, float steps) {
  const long micros = PauseMicroseconds(steps);
  if (micros > 0) terminal.Sleep(screen, micros);
}

}  // namespace pugnora
