/*
 * Makes raw bytes visible, as glyphs or as hex escapes, and shortens long text with three dots.
 */
#include "util/shown_text.h"

#include <cstdio>

#include "util/cp437.h"

namespace pugnora {

std::string ShownText(std::string_view bytes, bool utf8) {
  if (utf8) {
    std::string shown;
    AppendCp437AsUtf8(shown, bytes);
    return shown;
  }
  std::string shown;
  for (char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 32 && byte < 127) {
      shown += c;
      continue;
    }
    // Room for the backslash, the x, two digits and the closing null.
    char escaped[5];
    std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
    shown += escaped;
  }
  return shown;
}

std::string ShownStart(std::string_view text, std::size_t most, std::string (*show)(std::string_view)) {
  // The limit counts bytes before show runs, so escapes can make the result longer.
  return show(text.substr(0, most)) + (text.size() > most ? "..." : "");
}

namespace {

std::string PcScreenByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 32 || byte == 127 ? ShownText(std::string_view(&c, 1), false) : std::string(1, c);
}

}  // namespace

std::string PcScreenLine(std::string_view bytes, std::size_t most) {
  constexpr std::string_view kCut = "...";
  std::string line;
  for (char c : bytes) line += PcScreenByte(c);
  if (line.size() <= most) return line;
  std::string cut;
  for (char c : bytes) {
    const std::string shown = PcScreenByte(c);
    // An escape is kept whole or dropped. Example: with most 8, "ab", byte 1 and "cde" need 9, and
    // the result is "ab...".
    if (cut.size() + shown.size() + kCut.size() > most) break;
    cut += shown;
  }
  return cut + std::string(kCut);
}

}  // namespace pugnora
