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

}  // namespace
}  // namespace pugnora
