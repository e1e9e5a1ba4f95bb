/*
 * Records each poll or wait; its number becomes the total, so order matters.
 */
#include "platform/bout_log.h"

namespace pugnora {

void BoutLog::Took(KeyPoint point, std::uint64_t number, const std::string& key) {
  (point == KeyPoint::Poll ? polls : waits) = number;
  if (!key.empty()) keys.push_back({point, number, key});
}

}  // namespace pugnora
