/*
 * Clears old results after taking the folder lock, plugin.win first.
 */
#include "results/results.h"

namespace pugnora {

void RemoveEarlierResults(Bout& b) {
  b.platform->LockFolder();
  for (std::string_view name : kResultFiles) b.platform->RemoveEarlierResult(name);
}

}  // namespace pugnora
