#include "platform/system_platform.h"

#include <cmath>

namespace pugnora {

void PauseOn(Terminal& terminal, const TextScreen& screen, float steps) {
  if (!(steps > 0)) return;
  const double micros = std::fmin(static_cast<double>(steps) * kPauseStepMicroseconds, 60e6);
  terminal.Sleep(screen, static_cast<long>(micros));
}

}  // namespace pugnora
