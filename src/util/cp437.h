#pragma once
// Code page 437, the character set of the PC text screen and of the host's
// files, as Unicode. Every byte has a visible glyph: 0 is a blank, 1 to 31
// and 127 are the graphic symbols the PC screen shows for them, so no byte
// from the screen can reach a terminal as a control character.
#include <cstdint>
#include <string>
#include <string_view>

namespace pugnora {

// The Unicode glyph of a code page 437 byte.
char32_t Cp437ToUnicode(std::uint8_t byte);
// The UTF-8 encoding of one character, as keys are handed to the program.
std::string Utf8Of(char32_t glyph);
// Appends the glyphs of code page 437 `bytes` to `out` in UTF-8.
void AppendCp437AsUtf8(std::string& out, std::string_view bytes);
// A person's own UTF-8 text (a path typed at the shell) as the PC screen
// shows it: each character as its code page 437 byte, ASCII and control
// characters as themselves (shown as their glyphs), '?' for a character the
// code page lacks and for each byte that is not UTF-8.
std::string Utf8AsCp437(std::string_view text);

}  // namespace pugnora
