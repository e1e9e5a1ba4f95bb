#pragma once
// A sweep: the same run fought once for each value of one setting, every
// value with the same seed and bouts, so that the values' rows differ only
// by what the setting does.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "what_if.h"

namespace pugnora::odds {

// The settings a sweep can go through.
inline constexpr std::array<Setting, 3> kSweepable = {Setting::Rounds, Setting::Minutes, Setting::KnockdownLimit};

// More rows than a table or a reader can take in; each is a whole run.
inline constexpr std::uint64_t kMaxSweepValues = 100;

struct Sweep {
  Setting setting = Setting::Rounds;  // rounds, minutes or the knockdown limit
  std::uint64_t first = 0;
  std::uint64_t last = 0;
  std::uint64_t step = 1;

  // first, first + step, ... up to last.
  std::vector<std::uint64_t> Values() const;
};

// The setting's name in --sweep NAME=A..B: "rounds", "minutes",
// "knockdown-limit".
std::string SweepOptionName(Setting s);

}  // namespace pugnora::odds
