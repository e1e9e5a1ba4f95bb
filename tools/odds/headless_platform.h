#pragma once
// The platform of a headless bout: a screen that does not draw, no pauses,
// every wait answered by someone who lets each knockout stand, the host
// files read from the folders given to the tool, result files dropped.
#include <cstdint>
#include <string_view>

#include "os/host_folders.h"
#include "replay/unattended.h"

namespace pugnora::odds {

class HeadlessPlatform : public UnattendedPlatform {
 public:
  HeadlessPlatform(HostFolders folders, bool acceptOvertime);

  FileRead ReadFile(FileArea area, std::string_view name) override;

 private:
  HostFolders folders_;
};

// The generator seed of bout number `bout` of a run seeded with `seed`.
// Every bout has its own, so a bout fights the same on any thread.
std::uint64_t BoutSeed(std::uint64_t seed, std::uint64_t bout);

}  // namespace pugnora::odds
