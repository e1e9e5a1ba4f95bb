#include "platform/cp437.h"

#include <gtest/gtest.h>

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

// Only 0 and 32 share a glyph (both are blanks); every other byte comes back
// from its glyph, so a screen read off the terminal maps back exactly.
TEST(Cp437, GlyphsMapBackToTheirBytes) {
  std::set<char32_t> seen;
  for (int b = 1; b < 256; ++b) {
    const char32_t g = Cp437ToUnicode(static_cast<std::uint8_t>(b));
    EXPECT_TRUE(seen.insert(g).second) << "byte " << b << " repeats a glyph";
    EXPECT_EQ(UnicodeToCp437(g), std::optional<std::uint8_t>(static_cast<std::uint8_t>(b))) << "byte " << b;
  }
  EXPECT_EQ(Cp437ToUnicode(0), U' ');
  EXPECT_EQ(UnicodeToCp437(U' '), std::optional<std::uint8_t>(32));
}

TEST(Cp437, KnownGlyphs) {
  const std::pair<int, char32_t> cases[] = {
      {1, U'\u263A'},   {3, U'\u2665'},   {10, U'\u25D9'},  {13, U'\u266A'},  {27, U'\u2190'},
      {31, U'\u25BC'},  {'A', U'A'},      {'~', U'~'},      {127, U'\u2302'}, {128, U'\u00C7'},
      {176, U'\u2591'}, {186, U'\u2551'}, {187, U'\u2557'}, {188, U'\u255D'}, {196, U'\u2500'},
      {200, U'\u255A'}, {201, U'\u2554'}, {205, U'\u2550'}, {219, U'\u2588'}, {220, U'\u2584'},
      {223, U'\u2580'}, {224, U'\u03B1'}, {227, U'\u03C0'}, {254, U'\u25A0'}, {255, U'\u00A0'},
  };
  for (auto [byte, glyph] : cases) {
    EXPECT_EQ(static_cast<std::uint32_t>(Cp437ToUnicode(static_cast<std::uint8_t>(byte))),
              static_cast<std::uint32_t>(glyph))
        << "byte " << byte;
  }
}

TEST(Cp437, TextRoundTripsThroughUtf8) {
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  const std::string utf8 = Cp437ToUtf8(all);
  EXPECT_EQ(Cp437ToUtf8("\xC4-A"), "\xE2\x94\x80-A");
  EXPECT_EQ(Utf8ToCp437(utf8), std::optional<std::string>(all));
}

TEST(Cp437, RejectsTextItCannotMap) {
  const std::string cases[] = {
      "\xE2\x82\xAC",  // the euro sign is not in the code page
      "\xE2\x94",      // cut short
      "\x80",          // a continuation byte alone
      "\xC0\xA0",      // an overlong blank
      "A\xFF",
  };
  for (const std::string& text : cases) EXPECT_EQ(Utf8ToCp437(text), std::nullopt) << text;
}

}  // namespace
}  // namespace pugnora
