#pragma once
// Code page 437, the character set of the PC text screen and of the host's
// files, as Unicode. Every byte has a visible glyph: 0 is a blank, 1 to 31
// and 127 are the graphic symbols the PC screen shows for them, so no byte
// from the screen can reach a terminal as a control character.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pugnora {

// The Unicode glyph of a code page 437 byte.
char32_t Cp437ToUnicode(std::uint8_t byte);
// The byte whose glyph is `glyph`; U+0020 gives 32 (not 0, whose glyph is
// also a blank). Nothing for a character the code page does not hold.
std::optional<std::uint8_t> UnicodeToCp437(char32_t glyph);

// The UTF-8 encoding of one character.
std::string Utf8Of(char32_t glyph);
// Code page 437 text as UTF-8.
std::string Cp437ToUtf8(std::string_view bytes);
// UTF-8 text as code page 437; nothing when it is not valid UTF-8 or holds a
// character the code page does not have.
std::optional<std::string> Utf8ToCp437(std::string_view text);

}  // namespace pugnora
