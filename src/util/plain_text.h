#pragma once
// Small texts the programs read and write in their messages.
#include <cstddef>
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

// Whether `c` starts a character of UTF-8 (is not a continuation byte).
constexpr bool StartsUtf8Character(char c) { return (static_cast<unsigned char>(c) & 0xc0) != 0x80; }
// The characters of UTF-8 `text` holds: the columns it takes on a terminal.
std::size_t Utf8Characters(std::string_view text);

}  // namespace pugnora
