// What the bridge shows while it waits: the folder, how to quit, and the
// last lines told, each on as many rows as it takes.
#include "bridge/bridge_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pugnora {
namespace {

std::string RowText(const TextScreen& screen, int row) {
  std::string text;
  for (int col = 1; col <= kColumns; ++col) text += static_cast<char>(screen.CellAt(row, col).ch);
  // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the row reads as an
  // empty string.
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::vector<std::string> ToldRows(const BridgeScreen& waiting) {
  TextScreen screen;
  waiting.Draw(screen);
  std::vector<std::string> rows;
  for (int row = 12; row <= kRows; ++row) {
    // Blank rows are left out, so the result holds the told rows from top to bottom without their
    // row numbers.
    if (std::string text = RowText(screen, row); !text.empty()) rows.push_back(text);
  }
  return rows;
}

TEST(BridgeScreen, ShowsTheFolderAndALongLineOnTheRowsItTakes) {
  // The literal is split after \x82 because the b that follows is a hex digit and would be taken
  // into the escape.
  BridgeScreen waiting("/home/z\x82" "bra/pugnora");
  const std::string result = "bout 0000BEEF: results complete: Dusty Kovac defeated Marco Reyes via first-round "
                             "technical knockout at the 01:28 mark.";
  waiting.Tell("bout 0000BEEF: taken, fought now");
  // Broken at a space: the text up to "via" is 69 characters, and " first-round" would make it 81,
  // past the 79 a row takes.
  waiting.Tell(result);
  // With no space to break at, the 100 characters are cut at 79, and the other 21 follow the
  // two-space indent.
  waiting.Tell(std::string(100, 'x'));
  EXPECT_EQ(ToldRows(waiting), (std::vector<std::string>{
                                   "bout 0000BEEF: taken, fought now",
                                   "bout 0000BEEF: results complete: Dusty Kovac defeated Marco Reyes via",
                                   "  first-round technical knockout at the 01:28 mark.",
                                   std::string(79, 'x'),
                                   "  " + std::string(21, 'x'),
                               }));
  TextScreen screen;
  waiting.Draw(screen);
  EXPECT_EQ(RowText(screen, 4), "  /home/z\x82" "bra/pugnora");
}

// Rows 12 to 24: a terminal of 24 rows shows them all.
TEST(BridgeScreen, KeepsTheLastRowsThatFit) {
  BridgeScreen waiting("/zeb");
  for (int i = 0; i < 30; ++i) waiting.Tell("line " + std::to_string(i));
  const std::vector<std::string> rows = ToldRows(waiting);
  ASSERT_EQ(rows.size(), 13u);
  EXPECT_EQ(rows.front(), "line 17");
  EXPECT_EQ(rows.back(), "line 29");
}

}  // namespace
}  // namespace pugnora
