#pragma once
// Card texts are bytes of the PC character set (code page 437); JSON texts
// are Unicode. Bytes 0 to 127 are themselves, bytes 128 to 255 the PC
// characters they show, so every card text has exactly one JSON text.
#include <optional>
#include <string>

namespace pugnora::card {

std::string Utf8Text(const std::string& cardBytes);

struct PcText {
  std::string bytes;
  std::optional<char32_t> outside;  // the first character with no PC byte
};
// The card bytes of valid UTF-8 `text`.
PcText PcTextOf(const std::string& text);

// "U+20AC"
std::string CodePointName(char32_t c);

}  // namespace pugnora::card
