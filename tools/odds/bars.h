#pragma once
// Bars that show a share at a glance beside its number in the table.
#include <cstddef>
#include <string>

namespace pugnora::odds {

// How the table's bars are drawn: the width they may fill, and whether the
// terminal shows Unicode block elements.
struct BarStyle {
  std::size_t columns = 80;  // of standard output; 80 when it is no terminal
  bool utf8 = false;         // the locale's character set is UTF-8
};

// A bar `width` cells long for a share of 1, and as long as `share` of that
// otherwise (a share outside 0 to 1 is taken as the nearer end): full
// blocks and one block of eighths in UTF-8, '#' for each whole cell (the
// nearest) otherwise. No blanks around it.
std::string Bar(double share, std::size_t width, bool utf8);

}  // namespace pugnora::odds
