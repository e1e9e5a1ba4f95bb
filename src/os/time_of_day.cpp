#include "os/time_of_day.h"

#include <chrono>

namespace pugnora {

std::uint64_t SeedFromTimeOfDay() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

}  // namespace pugnora
