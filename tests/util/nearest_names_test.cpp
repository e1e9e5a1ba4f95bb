/*
 * Checks the edit distance between two texts, and the ranking of a list of names by nearness to a
 * typed one.
 */
#include "util/nearest_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pugnora {
namespace {

TEST(EditDistance, CountsTheEditsOfATypo) {
  struct Case {
    const char* a;
    const char* b;
    std::size_t distance;
  };
  const Case cases[] = {
      {"", "", 0},         {"show", "show", 0},  {"", "abc", 3},         {"shw", "show", 1},
      {"--jsno", "--json", 1},  // a swap is one edit
      {"ab", "ba", 1},     {"kitten", "sitting", 3}, {"ca", "abc", 3},  // no byte is edited twice
  };
  // The distance must not depend on which text comes first, so each pair is measured both ways.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    EXPECT_EQ(EditDistance(c.a, c.b), c.distance);
    EXPECT_EQ(EditDistance(c.b, c.a), c.distance);
  }
}

TEST(NearestNames, NearestFirstThenInTheirOrderWithoutRepeats) {
  // Distances from "Rhonda Steel" are 1 for "Rhonda Steele" and "Rhonda Steen", which keep their
  // list order, and 3 for "Ron Steel".
  const std::vector<std::string> names = {"Rhonda Steele", "Lena Voss", "Rhonda Steele", "Rhonda Steen", "Ron Steel"};
  EXPECT_EQ(NearestNames(names, "Rhonda Steel", 3), (std::vector<std::string>{"Rhonda Steele", "Rhonda Steen", "Ron Steel"}));
  EXPECT_EQ(NearestNames(names, "x", 0), std::vector<std::string>{});
  EXPECT_EQ(NearestNames({}, "x", 3), std::vector<std::string>{});
}

}  // namespace
}  // namespace pugnora
