#pragma once
// How long the bout's pauses last when shown to a person.

namespace pugnora {

// One pause step; the referee's 40000-step pause between two numbers of the
// count takes a second.
inline constexpr long kPauseStepMicroseconds = 25;
// No single pause is shown for longer than a minute.
inline constexpr double kLongestPauseMicroseconds = 60e6;

// The length of a pause of `steps` steps; none for no steps, or NaN.
inline double PauseMicroseconds(float steps) {
  if (!(steps > 0)) return 0;
  const double micros = static_cast<double>(steps) * kPauseStepMicroseconds;
  return micros < kLongestPauseMicroseconds ? micros : kLongestPauseMicroseconds;
}

}  // namespace pugnora
