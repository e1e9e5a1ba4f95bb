/*
 * Tests the text screen and what is drawn on it, from number and clock texts up to the status area
 * in rows 1 to 5, the play lines below it and centred titles. Most tests set up a bout, draw, and
 * read single cells or rows back from the test platform's screen. Status columns depend on w, the
 * length of the longer name: the health text starts at w + 2, the dash stands at w + 12, and round
 * cells of three columns start at w + 14. PrintPlay writes from row 6 on and turns the page when
 * the cursor reaches row 23.
 */
#include "screen/screen.h"

#include "test_platform.h"

namespace pugnora {
namespace {

using testing::TestBout;

// NumberText puts a blank where a minus sign would stand, and negative zero prints as plain 0.
// TwoDigitText keeps the last two digits from 10 upward, so 125 gives 25. Below 10 it puts a 0
// before the last digit, which is why -3 gives 03 and -16777216 gives 06.
TEST(NumberTexts, TableOfCases) {
  struct Case {
    float v;
    const char* number;
    const char* twoDigit;
  } cases[] = {{12, " 12", "12"}, {-3, "-3", "03"}, {0, " 0", "00"}, {7, " 7", "07"},
               {42, " 42", "42"}, {125, " 125", "25"}, {-0.0f, " 0", "00"},
               {9999999, " 9999999", "99"}, {12345678, " 12345678", "78"}, {16777216, " 16777216", "16"},
               {-16777216, "-16777216", "06"}};
  for (const auto& c : cases) {
    EXPECT_EQ(NumberText(c.v), c.number) << c.v;
    EXPECT_EQ(TwoDigitText(c.v), c.twoDigit) << c.v;
  }
  // The printed form adds one blank after the number text.
  EXPECT_EQ(PrintedForm(12), " 12 ");
}

// Minutes and seconds each take two digits: 83 is one minute and 23 seconds. A time below zero
// shows no sign and only its last digit, so -7 reads 00:07 and -10 reads 00:00.
TEST(ClockTexts, TableOfCases) {
  struct Case {
    float t;
    const char* text;
  } cases[] = {{83, "01:23"}, {5, "00:05"}, {600, "10:00"}, {75, "01:15"}, {9, "00:09"},
               {-1, "00:01"}, {-7, "00:07"}, {-10, "00:00"}, {60, "01:00"}, {120, "02:00"}};
  for (const auto& c : cases) EXPECT_EQ(ClockText(c.t), c.text) << c.t;
}

TEST(StatusBar, NamesOfFiveAndNineCharacters) {
  TestBout t;
  Bout& b = t.bout;
  b.fighter[1].name = "Alpha";
  b.fighter[2].name = "Bravissim";
  for (int i = 1; i <= 2; ++i) b.fighter[i].health = b.fighter[i].healthMax = 500;
  // Only rounds before the current one get a cell, so round 3 shows two of them and their sum, 5 +
  // 15 = 20 for the second fighter.
  b.round = 3;
  b.roundLength = 60;
  b.clock = 0;
  RoundPoints(b, 1, 1) = 10;
  RoundPoints(b, 2, 1) = 5;
  RoundPoints(b, 1, 2) = 0;
  RoundPoints(b, 2, 2) = 15;
  SetColor(b, kYellow, kBlue);
  ClearScreen(b);
  Locate(b, 6, 1);
  DrawStatusBar(b);
  EXPECT_EQ(t.platform.Row(1), "Round 3 of 3");
  EXPECT_EQ(t.platform.Row(2), "Alpha     ( 100 % ) -  10 0  -  10");
  EXPECT_EQ(t.platform.Row(3), "Bravissim ( 100 % ) -  5  15 -  20");
  // Here w is 9, which gives columns 11, 21 and 23, and 26 for round 2. The shorter name is padded
  // so both rows line up.
  EXPECT_EQ(t.platform.Text(2, 11, 1), "(");
  EXPECT_EQ(t.platform.Text(2, 21, 1), "-");
  EXPECT_EQ(t.platform.Text(2, 23, 3), " 10");
  EXPECT_EQ(t.platform.Text(2, 26, 3), " 0 ");
  EXPECT_EQ(t.platform.Text(4, 1, 11), "Time: 01:00");
  EXPECT_EQ(t.platform.screen.CellAt(4, 1).fg, kRed);
  EXPECT_EQ(t.platform.Text(4, 46, 35), "They are in the center of the ring.");
  EXPECT_EQ(t.platform.screen.CellAt(4, 80).fg, kYellow);
  EXPECT_EQ(t.platform.Text(5), std::string(80, kHorizontalLine));
  EXPECT_EQ(t.platform.screen.CellAt(5, 80).fg, kCyan);
  // The 16-character title sits between 32 blanks on each side, so the bar covers all 80 columns.
  EXPECT_EQ(t.platform.Text(25), std::string(32, ' ') + "ZEB Pugnora v1.0" + std::string(32, ' '));
  EXPECT_EQ(t.platform.screen.CellAt(25, 1).bg, kRed);
  EXPECT_EQ(t.platform.screen.CellAt(25, 80).fg, kWhite);
  // The cursor must come back to where it was before the drawing, or the next play line would land
  // in the status area.
  EXPECT_EQ(t.platform.screen.CursorRow(), 6);
  EXPECT_EQ(t.platform.screen.CursorCol(), 1);
}

TEST(TextScreen, WrapScrollAndClip) {
  TextScreen s;
  s.Clear();
  // Filling column 80 leaves the cursor on its row; the wrap waits for the next character. That
  // lets a full last line stand without scrolling the page.
  s.Locate(24, 79);
  s.Write("ab");  // 'a' at 79, 'b' at 80, nothing scrolls yet
  EXPECT_EQ(s.CharAt(24, 80), 'b');
  EXPECT_EQ(s.CursorRow(), 24);
  s.Write("c");  // wraps below row 24: rows 1 to 24 scroll
  EXPECT_EQ(s.CharAt(23, 80), 'b');
  EXPECT_EQ(s.CharAt(24, 1), 'c');
  s.Locate(25, 1);
  s.Write("T");
  // Text placed beyond column 80 is dropped, not wrapped, but the line break after it still moves
  // down from row 3 to row 4.
  s.Locate(3, 85);
  s.Write("lost");
  s.LineBreak();
  EXPECT_EQ(s.CursorRow(), 4);
  EXPECT_EQ(s.CharAt(25, 1), 'T');
  s.Locate(1, 1);
  // The line break uses up the waiting wrap. Were both to count, the cursor would be in row 3.
  s.Write(std::string(80, 'x'));
  s.LineBreak();
  EXPECT_EQ(s.CursorRow(), 2) << "a line of exactly 80 characters takes one row";
}

}  // namespace
}  // namespace pugnora

namespace pugnora {
namespace {

using testing::TestBout;

// A bout with two named fighters at full health, ready to tell the fight.
TestBout& Ready(TestBout& t, const char* name1 = "Alpha", const char* name2 = "Bravissim") {
  Bout& b = t.bout;
  b.fighter[1].name = name1;
  b.fighter[2].name = name2;
  for (int i = 1; i <= 2; ++i) b.fighter[i].health = b.fighter[i].healthMax = 500;
  b.roundLength = 60;
  SetColor(b, kYellow, kBlue);
  ClearScreen(b);
  // Row 6 is the first row under the status area, where play lines begin.
  Locate(b, 6, 1);
  return t;
}

TEST(StatusBar, HealthAboveAHundredAndBelowZero) {
  TestBout t;
  Ready(t);
  // The percentage is not held between 0 and 100: 515 of 500 is 103, and -20 of 500 is -4. The
  // minus sign takes the place of the leading blank, so that text is no wider than a one-digit
  // one.
  t.bout.fighter[1].health = 515;
  t.bout.fighter[2].health = -20;
  DrawStatusBar(t.bout);
  EXPECT_EQ(t.platform.Text(2, 11, 9), "( 103 % )");
  EXPECT_EQ(t.platform.Text(3, 11, 8), "(-4 % ) ");
}

TEST(StatusBar, AHundredPointRoundWidensTheLaterCells) {
  TestBout t;
  Ready(t, "Alpha", "Bo");
  Bout& b = t.bout;
  b.round = 4;
  RoundPoints(b, 1, 1) = 100;
  RoundPoints(b, 2, 1) = 5;
  RoundPoints(b, 1, 2) = 10;
  RoundPoints(b, 2, 2) = 0;
  RoundPoints(b, 1, 3) = 5;
  RoundPoints(b, 2, 3) = 20;
  DrawStatusBar(b);
  // w = 5: "-" in column 17, round 1 from column 19, then one column later
  // than usual for round 2 (23 instead of 22), round 3 (26) and the total (29).
  EXPECT_EQ(t.platform.Row(2), "Alpha ( 100 % ) -  100 10 5  -  115");
  // Fighter 2's 5 is narrow, yet this row moves along with the row above, so each round stays in
  // one column.
  EXPECT_EQ(t.platform.Row(3), "Bo    ( 100 % ) -  5   0  20 -  25");
  EXPECT_EQ(t.platform.Text(2, 23, 3), " 10");
  EXPECT_EQ(t.platform.Text(2, 29, 3), " - ");
}

// Rows 2 and 3 of the status area in round `round` of a long bout, every
// round fought so far scored -5 to -5.
std::pair<std::string, std::string> PointsRowsInRound(float round) {
  TestBout t;
  // The tables must hold 9998 rounds before the loop fills them, since round 9999 has that many
  // behind it.
  t.bout.roundCount = 9998;
  SizeRoundTables(t.bout);
  Bout& b = Ready(t, "Alphas", "Bravos").bout;
  b.round = round;
  // A score of -5 has its minus sign in the cell's first column, where a positive number has a
  // blank. One visible column is therefore enough to show that a cell was drawn.
  for (float r = 1; r < round; ++r) RoundPoints(b, 1, r) = RoundPoints(b, 2, r) = -5;
  DrawStatusBar(b);
  return {t.platform.Row(2), t.platform.Row(3)};
}

TEST(StatusBar, AfterThousandsOfRoundsTheCellsStillEndAtTheEdge) {
  // w = 6: round r's cell starts in column 17 + 3r, so in round 22 the cell
  // of round 21 starts in column 80 and shows its first character; the
  // totals would come after it.
  const auto atTheEdge = PointsRowsInRound(22);
  std::string cells;
  for (int r = 1; r <= 20; ++r) cells += "-5 ";
  // The text from column 20 on holds twenty cells of three columns, 20 to 79, and then the first
  // character of round 21 in column 80.
  EXPECT_EQ(atTheEdge.first.substr(19), cells + "-");
  EXPECT_EQ(atTheEdge.second.substr(19), cells + "-");
  // Thousands of further cells must change nothing: they neither wrap into the next row nor push
  // out the earlier ones.
  EXPECT_EQ(PointsRowsInRound(9999), atTheEdge);
}

// A number's blank and digits beyond three columns are its excess: 100 has one, 1000 two, 10000
// three. Fighter 1's excess is used if there is one, otherwise fighter 2's, so 1000 against 10000
// moves the cells by two, not three.
TEST(StatusBar, OnlyOneWideNumberOfARoundWidensTheCells) {
  struct Case {
    float p1, p2;  // round 1's points
    int shift;     // columns the later cells move right
  } cases[] = {
      {5, 5, 0},
      {100, 0, 1},
      {0, 100, 1},
      {100, 1000, 1},  // both wide: fighter 1's excess counts
      {1000, 100, 2},
      {1000, 10000, 2},
  };
  for (const Case& c : cases) {
    TestBout t;
    Ready(t, "Alpha", "Bo");
    Bout& b = t.bout;
    b.round = 3;
    RoundPoints(b, 1, 1) = c.p1;
    RoundPoints(b, 2, 1) = c.p2;
    RoundPoints(b, 1, 2) = 7;
    RoundPoints(b, 2, 2) = 8;
    DrawStatusBar(b);
    // w = 5: round 2's digit in column 23 and the totals from column 25,
    // both moved by the shift.
    EXPECT_EQ(t.platform.Text(2, 23 + c.shift, 1), "7") << c.p1 << " " << c.p2;
    EXPECT_EQ(t.platform.Text(3, 23 + c.shift, 1), "8") << c.p1 << " " << c.p2;
    EXPECT_EQ(t.platform.Text(2, 25 + c.shift, 3), " - ") << c.p1 << " " << c.p2;
    EXPECT_EQ(t.platform.Text(3, 25 + c.shift, 3), " - ") << c.p1 << " " << c.p2;
  }
}

// The position text is set against the right edge: 35 characters start at 46, 24 at 57 and 23 at
// 58, each ending in column 80.
TEST(StatusBar, OvertimeAndPositionsEndInColumnEighty) {
  struct Case {
    float position;
    int start;
    const char* text;
  } cases[] = {{1, 46, "They are in the center of the ring."},
               {2, 58, "They are in the corner."},
               {3, 57, "They are near the ropes."}};
  TestBout t;
  Ready(t);
  for (auto c : cases) {
    t.bout.ringPosition = c.position;
    DrawStatusBar(t.bout);
    EXPECT_EQ(t.platform.Text(4, c.start, 81 - c.start), c.text);
    // The screen is not cleared between cases and the longest text comes first, so anything left
    // of a shorter one would be a remainder of it.
    EXPECT_EQ(t.platform.Text(4, 40, c.start - 40), std::string(c.start - 40, ' ')) << "a longer text is erased";
  }
  t.bout.overtime = 1;
  ClearScreen(t.bout);
  DrawStatusBar(t.bout);
  EXPECT_EQ(t.platform.Row(1), "Overtime");
}

// The time left is length minus clock, rounded down before it is printed. At 59.5 the remaining
// 0.5 becomes 0. At 67.2 the result is -7.2, which goes down to -8 and reads 00:08 without its
// sign.
TEST(StatusBar, TimeLeftInTheRound) {
  struct Case {
    float length;
    float clock;
    const char* text;
  } cases[] = {{60, 0, "01:00"}, {600, 0, "10:00"}, {120, 0, "02:00"}, {60, 59.5f, "00:00"},
               {60, 61, "00:01"}, {60, 67.2f, "00:08"}, {60, 70, "00:00"}};
  TestBout t;
  Ready(t);
  for (auto c : cases) {
    t.bout.roundLength = c.length;
    t.bout.clock = c.clock;
    DrawStatusBar(t.bout);
    EXPECT_EQ(t.platform.Text(4, 1, 11), std::string("Time: ") + c.text) << c.length << " " << c.clock;
  }
}

TEST(PrintPlay, PausesAndTurnsThePageAtRowTwentyThree) {
  TestBout t;
  Ready(t);
  Bout& b = t.bout;
  // Sixteen lines fill rows 6 to 21, each followed by a pause of 1000. The cursor is then in row
  // 22, so no key has been asked for yet.
  for (int i = 1; i <= 16; ++i) PrintPlay(b, "line ", NumberText(static_cast<float>(i)));
  EXPECT_EQ(t.platform.pauses, std::vector<float>(16, 1000));
  EXPECT_EQ(t.platform.Row(21), "line  16");
  t.platform.Keys({"x"});
  PrintPlay(b, "line seventeen");  // reaches row 23: waits, then a new page
  EXPECT_EQ(t.platform.waits, 1);
  EXPECT_EQ(b.lastKey, "x");
  // Any key continues and is remembered, but x does not switch on fast mode.
  EXPECT_EQ(b.fastMode, 0);
  EXPECT_EQ(t.platform.Row(6), "");
  EXPECT_EQ(t.platform.Row(1), "Round 1 of 3") << "the status area is redrawn on the new page";
  PrintPlay(b, "next page");
  EXPECT_EQ(t.platform.Row(6), "next page");
}

TEST(PrintPlay, AWrappedLineCountsTwiceAndFTurnsOnFastMode) {
  TestBout t;
  Ready(t);
  Bout& b = t.bout;
  // At 81 characters a line spills one character into a second row, so eight lines use the same
  // sixteen rows as sixteen short ones.
  for (int i = 0; i < 8; ++i) PrintPlay(b, std::string(81, 'w'));  // rows 6 to 21
  t.platform.Keys({"f"});
  PrintPlay(b, "short");  // row 22, cursor to 23: the page turns
  EXPECT_EQ(b.fastMode, 1);
  const auto pausesBefore = t.platform.pauses.size();
  // A page holds 17 one-row lines, rows 6 to 22, so forty lines turn it twice. In fast mode that
  // must add neither a pause nor a wait.
  for (int i = 0; i < 40; ++i) PrintPlay(b, "fast");  // pages turn without keys
  EXPECT_EQ(t.platform.pauses.size(), pausesBefore);
  EXPECT_EQ(t.platform.waits, 1);
}

TEST(CenterText, CentresAndSetsTheFavouredNames) {
  TestBout t;
  ClearScreen(t.bout);
  CenterText(t.bout, "Tale Of The Tape");
  CenterText(t.bout, "Cornerperson");
  // The starting column is half of what the text leaves free of 80: (80 - 16) / 2 = 32, and (80 -
  // 12) / 2 = 34 for the second text. Each call ends its line, so the second text is in row 2.
  EXPECT_EQ(t.platform.Text(1, 32, 16), "Tale Of The Tape");
  EXPECT_EQ(t.platform.Text(2, 34, 12), "Cornerperson");
  EXPECT_EQ(t.platform.Text(2, 1, 33), std::string(33, ' '));
  // Neither call passes these names, yet the bout must hold them afterwards.
  EXPECT_EQ(t.bout.favoredNameA, "Tarquel");
  EXPECT_EQ(t.bout.favoredNameB, "Halvorsk");
}

TEST(QuietScreen, DrawsNothingAndNeverTurnsAPage) {
  // With drawing off, a hundred lines, enough for several pages, must not wait for a key that
  // nobody could know to press.
  TestBout t(false);
  Ready(t);
  for (int i = 0; i < 100; ++i) PrintPlay(t.bout, "a line that is never shown");
  EXPECT_EQ(t.platform.waits, 0);
  EXPECT_EQ(t.platform.screen.CharAt(6, 1), ' ');
}

}  // namespace
}  // namespace pugnora

namespace pugnora {
namespace {

TEST(StatusBar, AShorterTextLeavesNothingOfTheLongerOneBehind) {
  testing::TestBout t;
  Bout& b = t.bout;
  b.fighter[1].name = "Alpha";
  b.fighter[2].name = "Bravo";
  for (int i = 1; i <= 2; ++i) b.fighter[i].health = b.fighter[i].healthMax = 500;
  b.roundLength = 60;
  ClearScreen(b);
  DrawStatusBar(b);
  // In round 1 no round is complete, so the row ends after the health text, without cells or
  // totals.
  EXPECT_EQ(t.platform.Row(2), "Alpha ( 100 % )");
  b.fighter[1].health = 490;
  b.overtime = 1;
  // This second drawing goes over the first without a clear. The closing bracket moves from column
  // 15 to 14, and Overtime is shorter than the round text, so old characters would show if they
  // were not blanked.
  DrawStatusBar(b);
  EXPECT_EQ(t.platform.Row(2), "Alpha ( 98 % )");
  EXPECT_EQ(t.platform.Row(1), "Overtime");
}

}  // namespace
}  // namespace pugnora

namespace pugnora {
namespace {

// With names of 23 letters round 1 starts in column 37, and fourteen cells of three columns end in
// column 78. That leaves two columns for the totals.
TEST(StatusBar, CellsAndNamesStopAtTheEdgeInsteadOfWrappingOverTheNextRow) {
  testing::TestBout t;
  Bout& b = t.bout;
  b.roundCount = 15;
  SizeRoundTables(b);
  b.fighter[1].name = std::string(23, 'A');
  b.fighter[2].name = std::string(23, 'B');
  for (int i = 1; i <= 2; ++i) b.fighter[i].health = b.fighter[i].healthMax = 500;
  b.roundLength = 60;
  b.round = 15;
  for (float r = 1; r <= 14; ++r) RoundPoints(b, 1, r) = RoundPoints(b, 2, r) = 5;
  ClearScreen(b);
  DrawStatusBar(b);
  // The totals start in column 79 and are cut there.
  EXPECT_EQ(t.platform.Text(2, 79, 2), " -");
  EXPECT_EQ(t.platform.Text(3, 1, 23), std::string(23, 'B')) << "fighter 2's name is not overwritten";
  EXPECT_EQ(t.platform.Text(3, 79, 2), " -");

  // A name longer than the row takes all 80 columns and leaves no room for health or points. The
  // next row must still begin with its own fighter's name.
  b.fighter[1].name = std::string(90, 'L');
  ClearScreen(b);
  DrawStatusBar(b);
  EXPECT_EQ(t.platform.Text(2), std::string(80, 'L'));
  EXPECT_EQ(t.platform.Text(3, 1, 23), std::string(23, 'B')) << "a long name is cut, not wrapped";
}

}  // namespace
}  // namespace pugnora
