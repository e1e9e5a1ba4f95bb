/*
 * Reads strict decimal numbers, puts marks around text for messages and counts UTF-8 characters;
 * the functions keep no state between calls.
 */
#include "util/plain_text.h"

#include <algorithm>
#include <charconv>

namespace pugnora {

std::optional<std::uint64_t> WholeNumber(std::string_view text) {
  std::uint64_t value = 0;
  const char* end = text.data() + text.size();
  if (text.empty() || text[0] < '0' || text[0] > '9') return std::nullopt;
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // Overflow comes back in ec, and a tail such as the x of "12x" leaves ptr short of the end.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

namespace {

// Built up rather than added together: GCC 12 at -O3 misreads "'" + text as
// copies that overlap.
std::string Between(char mark, std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted += mark;
  quoted += text;
  quoted += mark;
  return quoted;
}

}  // namespace

std::string Quoted(std::string_view text) { return Between('\'', text); }

std::string DoubleQuoted(std::string_view text) { return Between('"', text); }

std::size_t Utf8Characters(std::string_view text) {
  // Continuation bytes are not counted, so the two bytes 0xC3 0xA9 make one.
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), StartsUtf8Character));
}

}  // namespace pugnora
