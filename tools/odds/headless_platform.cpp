#include "headless_platform.h"

#include <utility>

#include "util/random_source.h"

namespace pugnora::odds {

HeadlessPlatform::HeadlessPlatform(HostFolders folders, bool acceptOvertime)
    : UnattendedPlatform(acceptOvertime, false), folders_(std::move(folders)) {}

FileRead HeadlessPlatform::ReadFile(FileArea area, std::string_view name) {
  return ReadFromFolders(folders_, area, name);
}

// The odd multiplier makes distinct bouts give distinct inputs to the
// splitmix step, which is one to one, so no two bouts of a run share a seed.
std::uint64_t BoutSeed(std::uint64_t seed, std::uint64_t bout) {
  std::uint64_t x = seed ^ (bout * 0xD1B54A32D192ED03ULL);
  return RandomGenerator::SplitMix(x);
}

}  // namespace pugnora::odds
