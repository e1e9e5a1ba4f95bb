/*
 * Translates text both ways between code page 437 bytes and UTF-8. Outward, a byte is looked up as
 * a glyph and the glyph is then encoded, two steps taken for each byte outside printable ASCII.
 * Inward, one character at a time is decoded from the front of the text and, beyond ASCII, matched
 * to a byte by searching the same lookup, which keeps the two directions in agreement. The
 * functions share only constant tables, so calls may come in any order.
 */
#include "util/cp437.h"

#include <array>
#include <optional>
#include <utility>

namespace pugnora {

namespace {

// Bytes 0 to 31 and 127 as the PC screen draws them; 32 to 126 are ASCII.
constexpr std::array<char32_t, 32> kLowGlyphs = {
    U' ',      U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC',
};
constexpr char32_t kHouse = U'\u2302';

// Bytes 128 to 255: accented letters, box drawing, Greek and mathematics.
constexpr std::array<char32_t, 128> kHighGlyphs = {
    U'\u00C7', U'\u00FC', U'\u00E9', U'\u00E2', U'\u00E4', U'\u00E0', U'\u00E5', U'\u00E7',  // 128
    U'\u00EA', U'\u00EB', U'\u00E8', U'\u00EF', U'\u00EE', U'\u00EC', U'\u00C4', U'\u00C5',  // 136
    U'\u00C9', U'\u00E6', U'\u00C6', U'\u00F4', U'\u00F6', U'\u00F2', U'\u00FB', U'\u00F9',  // 144
    U'\u00FF', U'\u00D6', U'\u00DC', U'\u00A2', U'\u00A3', U'\u00A5', U'\u20A7', U'\u0192',  // 152
    U'\u00E1', U'\u00ED', U'\u00F3', U'\u00FA', U'\u00F1', U'\u00D1', U'\u00AA', U'\u00BA',  // 160
    U'\u00BF', U'\u2310', U'\u00AC', U'\u00BD', U'\u00BC', U'\u00A1', U'\u00AB', U'\u00BB',  // 168
    U'\u2591', U'\u2592', U'\u2593', U'\u2502', U'\u2524', U'\u2561', U'\u2562', U'\u2556',  // 176
    U'\u2555', U'\u2563', U'\u2551', U'\u2557', U'\u255D', U'\u255C', U'\u255B', U'\u2510',  // 184
    U'\u2514', U'\u2534', U'\u252C', U'\u251C', U'\u2500', U'\u253C', U'\u255E', U'\u255F',  // 192
    U'\u255A', U'\u2554', U'\u2569', U'\u2566', U'\u2560', U'\u2550', U'\u256C', U'\u2567',  // 200
    U'\u2568', U'\u2564', U'\u2565', U'\u2559', U'\u2558', U'\u2552', U'\u2553', U'\u256B',  // 208
    U'\u256A', U'\u2518', U'\u250C', U'\u2588', U'\u2584', U'\u258C', U'\u2590', U'\u2580',  // 216
    U'\u03B1', U'\u00DF', U'\u0393', U'\u03C0', U'\u03A3', U'\u03C3', U'\u00B5', U'\u03C4',  // 224
    U'\u03A6', U'\u0398', U'\u03A9', U'\u03B4', U'\u221E', U'\u03C6', U'\u03B5', U'\u2229',  // 232
    U'\u2261', U'\u00B1', U'\u2265', U'\u2264', U'\u2320', U'\u2321', U'\u00F7', U'\u2248',  // 240
    U'\u00B0', U'\u2219', U'\u00B7', U'\u221A', U'\u207F', U'\u00B2', U'\u25A0', U'\u00A0',  // 248
};

}  // namespace

char32_t Cp437ToUnicode(std::uint8_t byte) {
  // The order of the tests matters: 127 has to be taken out before the ASCII test, which would
  // pass it through as a control character.
  if (byte < kLowGlyphs.size()) return kLowGlyphs[byte];
  if (byte == 127) return kHouse;
  if (byte < 128) return byte;
  // The tests above leave 128 to 255 here, which the 128 entries cover exactly. Example: byte 225
  // is entry 97, U+00DF.
  return kHighGlyphs[byte - 128u];
}

std::string Utf8Of(char32_t glyph) {
  const auto c = static_cast<std::uint32_t>(glyph);
  auto byte = [](std::uint32_t v) { return static_cast<char>(v); };
  if (c < 0x80) return {byte(c)};
  // Example: U+00E9 shifts down to 3 and keeps 0x29 in its low six bits, giving the bytes 0xC3
  // 0xA9.
  if (c < 0x800) return {byte(0xC0 | (c >> 6)), byte(0x80 | (c & 0x3F))};
  if (c < 0x10000) return {byte(0xE0 | (c >> 12)), byte(0x80 | ((c >> 6) & 0x3F)), byte(0x80 | (c & 0x3F))};
  return {byte(0xF0 | (c >> 18)), byte(0x80 | ((c >> 12) & 0x3F)), byte(0x80 | ((c >> 6) & 0x3F)),
          byte(0x80 | (c & 0x3F))};
}

void AppendCp437AsUtf8(std::string& out, std::string_view bytes) {
  for (char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 32 && byte < 127) {
      out += c;  // ASCII is its own glyph
    } else {
      out += Utf8Of(Cp437ToUnicode(byte));
    }
  }
}

namespace {

// The character that starts `text`, and how many bytes it takes; nothing
// when they are no UTF-8 (cut short, overlong, or beyond Unicode).
std::optional<std::pair<char32_t, std::size_t>> FirstCharacter(std::string_view text) {
  // The text must not be empty; the caller's loop sees to that.
  const auto lead = static_cast<unsigned char>(text[0]);
  // A lead of 0x80 to 0xBF is a continuation byte with no start, marked here by length 0.
  const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || length > 4 || text.size() < length || lead >= 0xF8) return std::nullopt;
  constexpr char32_t kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  char32_t c = lead & kLeadBits[length];
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (next & 0x3F);
  }
  // Example: 0xC0 0xAF decodes to 0x2F, below the 0x80 that two bytes must reach, so it is refused
  // as overlong.
  if (c < kSmallest[length] || c > 0x10FFFF) return std::nullopt;
  return std::pair{c, length};
}

// Only bytes from 128 up are searched, so a character beyond ASCII never turns into a control
// byte.
char ByteOf(char32_t c) {
  if (c < 0x80) return static_cast<char>(c);
  for (int byte = 128; byte < 256; ++byte) {
    if (Cp437ToUnicode(static_cast<std::uint8_t>(byte)) == c) return static_cast<char>(byte);
  }
  return '?';
}

}  // namespace

std::string Utf8AsCp437(std::string_view text) {
  std::string bytes;
  while (!text.empty()) {
    const auto first = FirstCharacter(text);
    bytes += first ? ByteOf(first->first) : '?';
    text.remove_prefix(first ? first->second : 1);
  }
  return bytes;
}

}  // namespace pugnora
