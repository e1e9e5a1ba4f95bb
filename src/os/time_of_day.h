#pragma once
// The clock the plugin seeds its random generator from.
#include <cstdint>

namespace pugnora {

// A seed from the time of day, for the plugin's one seeding at start-up.
std::uint64_t SeedFromTimeOfDay();

}  // namespace pugnora
