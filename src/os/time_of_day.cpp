/*
 * Turns the system clock into a seed and a given time into a sortable stamp.
 */
#include "os/time_of_day.h"

#include <time.h>

#include <chrono>
#include <cstdio>

namespace pugnora {

std::uint64_t SeedFromTimeOfDay() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

std::string LocalTimeStamp(std::time_t when) {
  struct tm local {};
  // The fallback has the shape of a real stamp, 8 digits, a dash and 6 digits.
  if (localtime_r(&when, &local) == nullptr) return "00000000-000000";
  char stamp[80];
  // tm_year counts from 1900 and tm_mon from 0, so 125 and 0 give 202501.
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  return stamp;
}

}  // namespace pugnora
