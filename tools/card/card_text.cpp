/*
 * Converts card texts between PC bytes and UTF-8. Utf8Text maps each byte through Cp437ToUnicode,
 * and PcTextOf looks each decoded character up in a reverse map built from that same function.
 * Text taken from a card therefore returns to the same bytes.
 */
#include "card_text.h"

#include <cstdio>
#include <map>

#include "util/cp437.h"

namespace pugnora::card {

namespace {

constexpr unsigned kFirstPcByte = 128;

// Built on the first call and shared afterwards; it holds only bytes 128 to 255, as PcTextOf
// copies lower characters directly.
const std::map<char32_t, char>& PcBytes() {
  static const std::map<char32_t, char> bytes = [] {
    std::map<char32_t, char> m;
    for (unsigned b = kFirstPcByte; b <= 255; ++b) m[Cp437ToUnicode(static_cast<std::uint8_t>(b))] = static_cast<char>(b);
    return m;
  }();
  return bytes;
}

// The code point that starts at text[at], and its length; the text is valid
// UTF-8.
std::pair<char32_t, std::size_t> DecodeAt(const std::string& text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  char32_t c = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
  // The euro sign, bytes E2 82 AC, starts with c = 2, becomes 0x82 and then 0x20AC.
  for (std::size_t k = 1; k < length && at + k < text.size(); ++k) {
    c = (c << 6) | (static_cast<unsigned char>(text[at + k]) & 0x3F);
  }
  return {c, length};
}

}  // namespace

std::string Utf8Text(const std::string& cardBytes) {
  std::string text;
  for (const char ch : cardBytes) {
    const auto byte = static_cast<unsigned char>(ch);
    text += byte < kFirstPcByte ? std::string(1, ch) : Utf8Of(Cp437ToUnicode(byte));
  }
  return text;
}

PcText PcTextOf(const std::string& text) {
  PcText result;
  for (std::size_t at = 0; at < text.size();) {
    const auto [c, length] = DecodeAt(text, at);
    at += length;
    if (c < kFirstPcByte) {
      result.bytes += static_cast<char>(c);
      continue;
    }
    const auto it = PcBytes().find(c);
    if (it == PcBytes().end()) {
      // Only the first such character is remembered, and each is left out of `bytes`, so callers
      // must check `outside` before using them.
      if (!result.outside) result.outside = c;
      continue;
    }
    result.bytes += it->second;
  }
  return result;
}

std::string CodePointName(char32_t c) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
  return buffer;
}

}  // namespace pugnora::card
