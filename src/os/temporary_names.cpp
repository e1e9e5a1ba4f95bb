/*
 * Builds and recognises temporary names; both functions must agree on the one pattern, or
 * leftovers go unrecognised.
 */
#include <algorithm>

#include "os/pending_temporary.h"

namespace pugnora {

namespace {

bool AllDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string TemporaryNameFor(std::string_view name, unsigned n) {
  std::string temporary = ".";
  temporary += name;
  temporary += '.';
  temporary += std::to_string(ProcessNumber());
  temporary += '-';
  temporary += std::to_string(n);
  return temporary;
}

bool IsTemporaryOf(std::string_view entry, std::string_view name) {
  // The size check comes first, as it keeps the indexes below within `entry`.
  if (entry.size() < name.size() + 2 || entry[0] != '.' || entry.substr(1, name.size()) != name ||
      entry[name.size() + 1] != '.') {
    return false;
  }
  // For the name "a.txt", the entry ".a.txt.12-3" leaves "12-3" here. A second dash fails, since
  // "3-4" is not all digits.
  const std::string_view numbers = entry.substr(name.size() + 2);
  const std::size_t dash = numbers.find('-');
  return dash != std::string_view::npos && AllDigits(numbers.substr(0, dash)) && AllDigits(numbers.substr(dash + 1));
}

}  // namespace pugnora
