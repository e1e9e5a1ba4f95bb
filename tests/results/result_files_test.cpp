/*
 * Compares, byte for byte, the files that WriteWinnerRecord and WriteFinishFile leave in the test
 * platform's results map. A test sets fields or paints the screen of a fresh ResultsBout, calls
 * the writer and checks the whole file, so blanks and line ends count as much as digits.
 * ScreenRowText is also tested alone, for the rule that a row loses only its trailing blanks.
 */
#include "results_fixture.h"

namespace pugnora {
namespace {

using testing::CrLfLines;
using testing::Lines;
using testing::ResultsBout;

// The third, fifth and seventh numbers vary: the winner, with 3 written as 0, and the two roster
// numbers. A float holds whole numbers exactly up to 16777216, so both eight-digit cases must keep
// every digit.
TEST(WinnerRecord, SevenPrintedNumbers) {
  struct Case {
    float winner;
    float roster1, roster2;
    const char* bytes;
  } cases[] = {
      {2, 3, 12, " 1 \r\n 2 \r\n 2 \r\n 1 \r\n 3 \r\n 1 \r\n 12 \r\n"},
      {1, 3, 12, " 1 \r\n 2 \r\n 1 \r\n 1 \r\n 3 \r\n 1 \r\n 12 \r\n"},
      {3, 3, 12, " 1 \r\n 2 \r\n 0 \r\n 1 \r\n 3 \r\n 1 \r\n 12 \r\n"},  // a draw
      {1, 0, 140, " 1 \r\n 2 \r\n 1 \r\n 1 \r\n 0 \r\n 1 \r\n 140 \r\n"},  // not in the roster
      {2, 12345678, 16777216, " 1 \r\n 2 \r\n 2 \r\n 1 \r\n 12345678 \r\n 1 \r\n 16777216 \r\n"},  // huge roster
  };
  for (const Case& c : cases) {
    ResultsBout t;
    t.bout.winner = c.winner;
    t.bout.fighter[1].rosterNumber = c.roster1;
    t.bout.fighter[2].rosterNumber = c.roster2;
    t.platform.results[kWinnerFile] = "an earlier run's record\r\n";
    Write(t.bout, "Final Scorecard");
    WriteWinnerRecord(t.bout);
    EXPECT_EQ(t.File(kWinnerFile), c.bytes);
    EXPECT_EQ(t.platform.Row(1), "") << "the screen is left cleared";
  }
}

// Fills a screen with the rows the snapshot must keep as they are.
void PaintRows(ResultsBout& t) {
  Bout& b = t.bout;
  Locate(b, 1, 1);
  Write(b, "Final Scorecard");
  Locate(b, 2, 1);
  Write(b, Lines(15));
  Locate(b, 3, 1);
  Write(b, std::string(79, 'x') + "y");  // all 80 columns
  Locate(b, 4, 1);
  Write(b, "   lead  and  inner   ");
  Locate(b, 5, 1);
  Write(b, std::string(79, ' ') + "z");  // only the last column
  Locate(b, 24, 1);
  Write(b, "bottom");
  Locate(b, 25, 1);
  Write(b, "title row");
}

TEST(FinishFile, TwentyFourRowsOfScreenBytes) {
  ResultsBout t;
  PaintRows(t);
  // Painting ended on row 25, so a cursor found at 7, 3 afterwards was really kept or put back.
  Locate(t.bout, 7, 3);
  WriteFinishFile(t.bout);
  // Rows left empty here still need a line of their own in the file.
  std::vector<std::string> rows(24);
  rows[0] = "Final Scorecard";
  rows[1] = std::string(15, '\xC4');
  rows[2] = std::string(79, 'x') + "y";
  rows[3] = "   lead  and  inner";
  rows[4] = std::string(79, ' ') + "z";
  rows[23] = "bottom";
  EXPECT_EQ(t.File(kFinishFile), CrLfLines(rows));
  // The snapshot leaves the screen and its cursor as they were.
  EXPECT_EQ(t.platform.Row(25), "title row");
  EXPECT_EQ(t.platform.screen.CursorRow(), 7);
  EXPECT_EQ(t.platform.screen.CursorCol(), 3);
}

TEST(FinishFile, EachSnapshotReplacesTheLast) {
  ResultsBout t;
  PaintRows(t);
  WriteFinishFile(t.bout);
  ClearScreen(t.bout);
  Write(t.bout, "later");
  WriteFinishFile(t.bout);
  std::vector<std::string> rows(24);
  rows[0] = "later";
  EXPECT_EQ(t.File(kFinishFile), CrLfLines(rows));
}

TEST(FinishFile, ScreenRowTextKeepsEveryCharacterButTrailingBlanks) {
  ResultsBout t;
  Locate(t.bout, 6, 1);
  // Tab and byte 1 must land in cells as characters, and the blank before the a stays because it
  // is not trailing.
  Write(t.bout, std::string("\t") + '\xDB' + " a\x01  ");
  EXPECT_EQ(ScreenRowText(t.bout, 6), std::string("\t") + '\xDB' + " a\x01");
  EXPECT_EQ(ScreenRowText(t.bout, 7), "");
}

}  // namespace
}  // namespace pugnora
