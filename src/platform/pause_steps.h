#pragma once
// The length of a pause of the bout in real time, wherever it is watched.
#include <cmath>

namespace pugnora {

// One pause step; the referee's 40000-step pause between two numbers of the
// count takes a second.
inline constexpr long kPauseStepMicroseconds = 25;

// `steps` pause steps in microseconds: none for no steps (or not a number),
// at most a minute.
inline long PauseMicroseconds(float steps) {
  if (!(steps > 0)) return 0;
  return static_cast<long>(std::fmin(static_cast<double>(steps) * kPauseStepMicroseconds, 60e6));
}

}  // namespace pugnora
