#include "util/shown_text.h"

#include <gtest/gtest.h>

#include <string>

namespace pugnora {
namespace {

// A name crafted to retitle the terminal and turn its text red.
const std::string kHostileName = "Rex\x1b]0;PWNED\x07\x1b[31m\xe9";

TEST(ShownText, NoControlByteReachesAUtf8Terminal) {
  EXPECT_EQ(ShownText(kHostileName, true), "Rex\u2190]0;PWNED\u2022\u2190[31m\u0398");
}

TEST(ShownText, OtherLocalesSeeEscapes) {
  EXPECT_EQ(ShownText(kHostileName, false), "Rex\\x1B]0;PWNED\\x07\\x1B[31m\\xE9");
}

TEST(ShownText, PrintableAsciiIsItself) {
  const std::string plain = "Rhonda Steele, 'The Hammer' ~100%";
  EXPECT_EQ(ShownText(plain, true), plain);
  EXPECT_EQ(ShownText(plain, false), plain);
}

// Cut by bytes of the value, not of what shows them: an escape at the cut
// is shown whole.
TEST(ShownText, ALongValueIsShownByItsStart) {
  const auto escaped = [](std::string_view text) { return ShownText(text, false); };
  const struct {
    std::string text;
    std::string shown;
  } cases[] = {
      {"", ""},
      {"abcd", "abcd"},
      {"abcde", "abcd..."},
      {"abc\x1b", "abc\\x1B"},
      {"abc\x1bz", "abc\\x1B..."},
  };
  for (const auto& c : cases) EXPECT_EQ(ShownStart(c.text, 4, escaped), c.shown) << c.text;
}

// DOS prints the glyphs from 128 up itself; its console driver would run an
// escape sequence. The bound is of what is printed.
TEST(ShownText, OneLineOfThePcScreen) {
  const struct {
    std::string bytes;
    std::string line;
  } cases[] = {
      {"", ""},
      {"Z\x82" "bra \xC9\xCD\xBB", "Z\x82" "bra \xC9\xCD\xBB"},
      {"\x1b[2J\x1b[5;5HX", "\\x1B[2J..."},
      {"a\rb\x7f", "a\\x0Db\\x7F"},
      {"0123456789", "0123456789"},
      {"0123456789A", "0123456..."},
      {"0123456\x01", "0123456..."},
      {"abc\x01", "abc\\x01"},
  };
  for (const auto& c : cases) EXPECT_EQ(PcScreenLine(c.bytes, 10), c.line) << c.bytes;
}

}  // namespace
}  // namespace pugnora
