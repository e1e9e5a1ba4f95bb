#pragma once
// The names nearest to one that was misspelt: a command, an option, a key of
// a JSON or a record of the host's files.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pugnora {

// The edit distance: the fewest insertions, deletions and substitutions of
// bytes, and swaps of two bytes side by side, that turn `a` into `b`, no
// byte edited twice.
std::size_t EditDistance(std::string_view a, std::string_view b);
// Up to `count` different names of `names` nearest to `name` by edit
// distance, the nearest first and, among equally near ones, the earlier.
std::vector<std::string> NearestNames(const std::vector<std::string>& names, std::string_view name, std::size_t count);

}  // namespace pugnora
