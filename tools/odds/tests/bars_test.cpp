#include "bars.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pugnora::odds {
namespace {

TEST(Bar, SharesInBlocksAndEighthsOrHashes) {
  struct Case {
    double share;
    std::size_t width;
    const char* utf8;
    const char* ascii;
  } cases[] = {
      {0, 16, "", ""},
      {1.0 / 16, 16, "\u2588", "#"},
      {0.5, 16, "\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588", "########"},
      {1, 16, "\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588",
       "################"},
      // Fractions of a cell: 1/16 of 10 cells is five eighths of one.
      {1.0 / 16, 10, "\u258b", "#"},
      {0.5, 5, "\u2588\u2588\u258c", "###"},
      {1.0 / 80, 10, "\u258f", ""},
      {0.99, 8, "\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2589", "########"},
      // Nothing outside the share's range draws past the ends.
      {-0.5, 8, "", ""},
      {2, 4, "\u2588\u2588\u2588\u2588", "####"},
      {std::nan(""), 8, "", ""},
      {1, 0, "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Bar(c.share, c.width, true), c.utf8) << c.share << " of " << c.width;
    EXPECT_EQ(Bar(c.share, c.width, false), c.ascii) << c.share << " of " << c.width;
  }
}

}  // namespace
}  // namespace pugnora::odds
