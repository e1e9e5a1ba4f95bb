#pragma once
// Small texts the programs read and write in their messages.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pugnora {

// A decimal whole number that fits 64 bits, digits only, the whole text.
std::optional<std::uint64_t> WholeNumber(std::string_view text);
// A value as an error names it: 'three'.
std::string Quoted(std::string_view text);
// A text or a JSON key as an error names it: "rounds".
std::string DoubleQuoted(std::string_view text);

}  // namespace pugnora
