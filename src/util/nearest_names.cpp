/*
 * Ranks candidate names by how few edits separate them from a given word, filling the distance
 * table row by row and keeping three rows in place of the whole table.
 */
#include "util/nearest_names.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace pugnora {

std::size_t EditDistance(std::string_view a, std::string_view b) {
  // Rows i - 2, i - 1 and i of the table of distances between the first i
  // bytes of a and the first j of b.
  std::vector<std::size_t> before(b.size() + 1);
  std::vector<std::size_t> previous(b.size() + 1);
  std::vector<std::size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), std::size_t{0});
  for (std::size_t i = 1; i <= a.size(); ++i) {
    // After both swaps the rows have moved down one step, and row holds stale values that the loop
    // overwrites from left to right.
    before.swap(previous);
    previous.swap(row);
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t substitution = previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
      row[j] = std::min({previous[j] + 1, row[j - 1] + 1, substitution});
      // Example: "ab" to "ba" takes before[0] + 1 = 1, where substitutions alone would give 2.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) row[j] = std::min(row[j], before[j - 2] + 1);
    }
  }
  return row[b.size()];
}

std::vector<std::string> NearestNames(const std::vector<std::string>& names, std::string_view name, std::size_t count) {
  std::vector<std::pair<std::size_t, std::size_t>> ranked;  // distance, position
  ranked.reserve(names.size());
  for (std::size_t k = 0; k < names.size(); ++k) ranked.emplace_back(EditDistance(names[k], name), k);
  std::stable_sort(ranked.begin(), ranked.end());
  std::vector<std::string> nearest;
  for (std::size_t k = 0; k < ranked.size() && nearest.size() < count; ++k) {
    const std::string& candidate = names[ranked[k].second];
    // Repeats are skipped after sorting, so they use up none of the count.
    if (std::find(nearest.begin(), nearest.end(), candidate) == nearest.end()) nearest.push_back(candidate);
  }
  return nearest;
}

}  // namespace pugnora
