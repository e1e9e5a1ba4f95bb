/*
 * Checks what the screen shows: number and clock texts from tables of cases, a status bar drawn
 * for a hand-filled bout, and how a bare TextScreen wraps, scrolls and clips. The status bar check
 * draws through a TestBout, whose in-memory platform lets it read rows and cells back. Rows and
 * columns count from 1, up to 25 and 80.
 */
#include "screen/screen.h"

#include "test_platform.h"

namespace pugnora {
namespace {

using testing::TestBout;

TEST(NumberTexts, TableOfCases) {
  // NumberText keeps a column for the sign, so 12 gives " 12" and -3 gives "-3". The two-digit
  // text drops the sign and keeps the last two digits: 125 becomes "25".
  struct Case {
    float v;
    const char* number;
    const char* twoDigit;
  } cases[] = {{12, " 12", "12"}, {-3, "-3", "03"}, {0, " 0", "00"}, {7, " 7", "07"},
               {42, " 42", "42"}, {125, " 125", "25"}, {-0.0f, " 0", "00"}};
  for (const auto& c : cases) {
    EXPECT_EQ(NumberText(c.v), c.number) << c.v;
    EXPECT_EQ(TwoDigitText(c.v), c.twoDigit) << c.v;
  }
  EXPECT_EQ(PrintedForm(12), " 12 ");
}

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
  b.round = 3;
  b.roundLength = 60;
  b.clock = 0;
  // Each row ends with the fighter's total over the rounds: 10 + 0 = 10 and 5 + 15 = 20.
  RoundPoints(b, 1, 1) = 10;
  RoundPoints(b, 2, 1) = 5;
  RoundPoints(b, 1, 2) = 0;
  RoundPoints(b, 2, 2) = 15;
  SetColor(b, kYellow, kBlue);
  ClearScreen(b);
  // Drawing must leave the cursor here, as the last two checks expect.
  Locate(b, 6, 1);
  DrawStatusBar(b);
  EXPECT_EQ(t.platform.Row(1), "Round 3 of 3");
  EXPECT_EQ(t.platform.Row(2), "Alpha     ( 100 % ) -  10 0  -  10");
  EXPECT_EQ(t.platform.Row(3), "Bravissim ( 100 % ) -  5  15 -  20");
  EXPECT_EQ(t.platform.Text(2, 11, 1), "(");
  EXPECT_EQ(t.platform.Text(2, 21, 1), "-");
  EXPECT_EQ(t.platform.Text(2, 23, 3), " 10");
  EXPECT_EQ(t.platform.Text(2, 26, 3), " 0 ");
  EXPECT_EQ(t.platform.Text(4, 1, 11), "Time: 01:00");
  EXPECT_EQ(t.platform.screen.CellAt(4, 1).fg, kRed);
  // The 35 characters fill columns 46 to 80, so the sentence ends at the right edge.
  EXPECT_EQ(t.platform.Text(4, 46, 35), "They are in the center of the ring.");
  EXPECT_EQ(t.platform.screen.CellAt(4, 80).fg, kYellow);
  EXPECT_EQ(t.platform.Text(5), std::string(80, kHorizontalLine));
  EXPECT_EQ(t.platform.screen.CellAt(5, 80).fg, kCyan);
  EXPECT_EQ(t.platform.Text(25), std::string(32, ' ') + "ZEB Pugnora v1.0" + std::string(32, ' '));
  EXPECT_EQ(t.platform.screen.CellAt(25, 1).bg, kRed);
  EXPECT_EQ(t.platform.screen.CellAt(25, 80).fg, kWhite);
  EXPECT_EQ(t.platform.screen.CursorRow(), 6);
  EXPECT_EQ(t.platform.screen.CursorCol(), 1);
}

TEST(TextScreen, WrapScrollAndClip) {
  TextScreen s;
  s.Clear();
  s.Locate(24, 79);
  s.Write("ab");  // 'a' at 79, 'b' at 80, nothing scrolls yet
  EXPECT_EQ(s.CharAt(24, 80), 'b');
  EXPECT_EQ(s.CursorRow(), 24);
  s.Write("c");  // wraps below row 24: rows 1 to 24 scroll
  EXPECT_EQ(s.CharAt(23, 80), 'b');
  EXPECT_EQ(s.CharAt(24, 1), 'c');
  s.Locate(25, 1);
  s.Write("T");
  // Column 85 is past the edge, so the text is clipped rather than wrapped, and the line break
  // goes from row 3 to 4.
  s.Locate(3, 85);
  s.Write("lost");
  s.LineBreak();
  EXPECT_EQ(s.CursorRow(), 4);
  EXPECT_EQ(s.CharAt(25, 1), 'T');
  s.Locate(1, 1);
  s.Write(std::string(80, 'x'));
  s.LineBreak();
  EXPECT_EQ(s.CursorRow(), 2) << "a line of exactly 80 characters takes one row";
}

}  // namespace
}  // namespace pugnora
