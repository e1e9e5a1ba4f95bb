#pragma once
// Waiting on the system's clock.

namespace pugnora {

// Sleeps `microseconds` (none when it is not above 0); a signal that is
// handled ends the sleep early.
void SleepMicroseconds(long microseconds);

}  // namespace pugnora
