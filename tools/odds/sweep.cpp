#include "sweep.h"

namespace pugnora::odds {

std::vector<std::uint64_t> Sweep::Values() const {
  std::vector<std::uint64_t> values;
  for (std::uint64_t v = first;; v += step) {
    values.push_back(v);
    if (last - v < step) break;  // the next step would pass the end
  }
  return values;
}

std::string SweepOptionName(Setting s) { return s == Setting::KnockdownLimit ? "knockdown-limit" : SettingKey(s); }

}  // namespace pugnora::odds
