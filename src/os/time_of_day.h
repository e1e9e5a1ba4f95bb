#pragma once
// The clock: the plugin seeds its random generator from it, and names the
// bouts it keeps by it.
#include <cstdint>
#include <ctime>
#include <string>

namespace pugnora {

// A seed from the time of day, for the plugin's one seeding at start-up.
std::uint64_t SeedFromTimeOfDay();

// The local date and time of `when`, to the second, as YYYYMMDD-HHMMSS.
std::string LocalTimeStamp(std::time_t when);

}  // namespace pugnora
