#pragma once
// The plugin tests' host installation on disk, and fighters for the odds
// tool's cards.
#include <string>

#include "headless_platform.h"
#include "host_on_disk.h"

namespace pugnora::odds::testing {

using pugnora::testing::Card;
using pugnora::testing::CardFighter;
using pugnora::testing::HostData;
using pugnora::testing::HostFolder;

// A fighter whose repertoire is all generic moves of value 10, with the
// given style bits and ratings.
inline CardFighter GenericFighter(const std::string& name, const std::string& style = "0",
                                  const std::string& endurance = "0") {
  CardFighter f;
  f.name = name;
  f.moves = {"0"};
  f.style = style;
  f.endurance = endurance;
  return f;
}

}  // namespace pugnora::odds::testing
