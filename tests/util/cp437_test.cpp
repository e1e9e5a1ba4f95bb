#include "util/cp437.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <set>
#include <string>

namespace pugnora {
namespace {

TEST(Cp437, EveryByteHasAVisibleGlyph) {
  for (int b = 0; b < 256; ++b) {
    const char32_t g = Cp437ToUnicode(static_cast<std::uint8_t>(b));
    EXPECT_FALSE(g < 0x20 || (g >= 0x7F && g < 0xA0)) << "byte " << b << " is a control character";
  }
}

// Only 0 and 32 share a glyph (both are blanks), so a screen read off the
// terminal maps back to its bytes.
TEST(Cp437, GlyphsAreDistinct) {
  std::set<char32_t> seen;
  for (int b = 1; b < 256; ++b) {
    EXPECT_TRUE(seen.insert(Cp437ToUnicode(static_cast<std::uint8_t>(b))).second) << "byte " << b;
  }
  EXPECT_EQ(Cp437ToUnicode(0), U' ');
}

TEST(Cp437, GraphicGlyphsOfTheControlBytes) {
  const std::pair<int, char32_t> cases[] = {
      {1, U'\u263A'},  {2, U'\u263B'},  {3, U'\u2665'},  {7, U'\u2022'},  {8, U'\u25D8'},
      {9, U'\u25CB'},  {10, U'\u25D9'}, {13, U'\u266A'}, {26, U'\u2192'}, {27, U'\u2190'},
      {31, U'\u25BC'}, {127, U'\u2302'},
  };
  for (auto [byte, glyph] : cases) {
    EXPECT_EQ(static_cast<std::uint32_t>(Cp437ToUnicode(static_cast<std::uint8_t>(byte))),
              static_cast<std::uint32_t>(glyph))
        << "byte " << byte;
  }
}

// Printable ASCII and the upper half are the code page as every system
// knows it: the same bytes a snapshot written by the program converts to.
TEST(Cp437, PrintableBytesAgreeWithTheSystemCodePage) {
  iconv_t convert = iconv_open("UTF-32LE", "CP437");
  if (convert == reinterpret_cast<iconv_t>(-1)) GTEST_SKIP() << "no CP437 conversion on this system";
  for (int b = 32; b < 256; ++b) {
    if (b == 127) continue;
    char in = static_cast<char>(b);
    char out[4] = {};
    char* inPointer = &in;
    char* outPointer = out;
    std::size_t inLeft = 1, outLeft = sizeof out;
    ASSERT_NE(iconv(convert, &inPointer, &inLeft, &outPointer, &outLeft), static_cast<std::size_t>(-1)) << b;
    const std::uint32_t expected = static_cast<std::uint8_t>(out[0]) | static_cast<std::uint8_t>(out[1]) << 8 |
                                   static_cast<std::uint8_t>(out[2]) << 16 | static_cast<std::uint8_t>(out[3]) << 24;
    EXPECT_EQ(static_cast<std::uint32_t>(Cp437ToUnicode(static_cast<std::uint8_t>(b))), expected) << "byte " << b;
  }
  iconv_close(convert);
}

TEST(Cp437, Utf8OfEveryLength) {
  const std::pair<char32_t, std::string> cases[] = {
      {U'f', "f"},
      {U'\r', "\r"},
      {U'\u00E9', "\xC3\xA9"},
      {U'\u2500', "\xE2\x94\x80"},
      {U'\U0001F600', "\xF0\x9F\x98\x80"},
  };
  for (const auto& [glyph, utf8] : cases) EXPECT_EQ(Utf8Of(glyph), utf8);
}

// A folder's name as the person typed it, shown on the PC screen: what the
// code page has comes back as the same glyph; the rest, and bytes that are
// no UTF-8, become '?', never a byte the screen shows as something else.
TEST(Cp437, Utf8TextOnThePcScreen) {
  const std::pair<std::string, std::string> cases[] = {
      {"/home/z\xC3\xA9" "bra", "/home/z\x82" "bra"},
      {"\xE2\x95\x94\xE2\x95\x90", "\xC9\xCD"},
      {"\x1b[2J\t", "\x1b[2J\t"},
      {"\xE2\x82\xAC" "5", "?5"},
      {"\xF0\x9F\x98\x80!", "?!"},
      {"caf\xE9", "caf?"},
      {"\xC3", "?"},
      {"\xC0\xAF", "??"},
      {"\xED\xA0\x80", "?"},
      {"\xF8\x88\x80\x80\x80", "?????"},
  };
  for (const auto& [utf8, bytes] : cases) EXPECT_EQ(Utf8AsCp437(utf8), bytes) << utf8;
  std::string shown;
  AppendCp437AsUtf8(shown, Utf8AsCp437("/home/z\xC3\xA9" "bra \xE2\x95\x94"));
  EXPECT_EQ(shown, "/home/z\xC3\xA9" "bra \xE2\x95\x94");
}

}  // namespace
}  // namespace pugnora
