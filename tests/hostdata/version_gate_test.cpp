/*
 * Checks the gate that reads the host's version from plgcvrs.dat, lets 2 and above pass, and
 * otherwise ends the program through a message box that waits for a key. Keys are scripted on the
 * test platform, and its count of waits tells whether the box came up and how many keys it took. A
 * closed box gives a program end with a status and a cause; when the script runs out first, a
 * runtime_error leaves the box on the screen to be examined. One test installs the message and
 * fails directly, to try other causes.
 */
#include "hostdata/version_gate.h"

#include <stdexcept>

#include "host_fixture.h"
#include "screen/screen.h"

namespace pugnora {
namespace {

using testing::ExpectProgramEnd;
using testing::TestBout;

TEST(VersionGate, VersionTwoAndAbovePass) {
  for (const char* version : {"2", "2.5", "7", "  3  "}) {
    TestBout t;
    // The blanks around 3 do not matter, and the second line is no number, so reading on into it
    // would show up as a failure.
    t.platform.dataFiles["plgcvrs.dat"] = testing::CrLfLines({version, "rest is not read"});
    CheckHostVersion(t.bout);
    const Cell cell = t.platform.screen.CellAt(1, 1);
    EXPECT_EQ(cell.fg, kYellow) << version;
    EXPECT_EQ(cell.bg, kBlue) << version;
    // No wait means that no box came up.
    EXPECT_EQ(t.platform.waits, 0) << version;
  }
}

TEST(VersionGate, AnOlderVersionEndsInTheBox) {
  // 1.9 must fail: the version is compared with its fraction, not rounded to 2.
  for (const char* version : {"1.9", "0", "", "-2"}) {
    TestBout t;
    t.platform.dataFiles["plgcvrs.dat"] = testing::CrLfLines({version});
    t.platform.Keys({"o"});
    auto end = ExpectProgramEnd([&] { CheckHostVersion(t.bout); });
    EXPECT_EQ(end.status, 1) << version;
    EXPECT_NE(end.cause.find("../data/plgcvrs.dat: plugin interface version"), std::string::npos) << end.cause;
    EXPECT_NE(end.cause.find("older than 2"), std::string::npos) << end.cause;
    EXPECT_EQ(t.platform.waits, 1) << version;
  }
}

// Draws the box by failing the version check, and leaves it on the screen:
// the keys given do not close it, and the next wait ends the test's script.
void ShowBoxWithKeys(TestBout& t, std::initializer_list<std::string> keys) {
  t.platform.dataFiles["plgcvrs.dat"] = testing::CrLfLines({"1"});
  t.platform.Keys(keys);
  EXPECT_THROW(CheckHostVersion(t.bout), std::runtime_error);
}

// Compares cell by cell from a one-based column, colours included. The cast is needed because
// bytes such as \xDC are negative where char is signed and would then not equal the cell's
// unsigned value.
void ExpectCells(const TestBout& t, int row, int col, const std::string& text, int fg, int bg) {
  for (std::size_t k = 0; k < text.size(); ++k) {
    const int c = col + static_cast<int>(k);
    const Cell cell = t.platform.screen.CellAt(row, c);
    EXPECT_EQ(cell.ch, static_cast<std::uint8_t>(text[k])) << "row " << row << " column " << c;
    EXPECT_EQ(cell.fg, fg) << "row " << row << " column " << c;
    EXPECT_EQ(cell.bg, bg) << "row " << row << " column " << c;
  }
}

TEST(VersionGate, TheBoxButtonAndShadows) {
  TestBout t;
  ShowBoxWithKeys(t, {});
  // 49 is the inner width. With a frame byte and a blank on either side the box is 53 columns
  // wide, from 16 to 68.
  const std::string rule(49, '\xCD');
  const std::string blank(49, ' ');
  ExpectCells(t, 8, 16, " \xC9" + rule + "\xBB ", kWhite, kCyan);
  ExpectCells(t, 9, 16, " \xBA  This plugin requires a newer version of ZEB7.  \xBA ", kWhite, kCyan);
  ExpectCells(t, 10, 16, " \xBA" + blank + "\xBA ", kWhite, kCyan);
  // Row 11 is checked in pieces because the button interrupts it: its shadow is in column 39, its
  // face in columns 40 to 43, and the box goes on from 44.
  ExpectCells(t, 11, 16, " \xBA", kWhite, kCyan);
  ExpectCells(t, 11, 44, std::string(23, ' ') + "\xBA ", kWhite, kCyan);
  ExpectCells(t, 12, 43, std::string(24, ' ') + "\xBA ", kWhite, kCyan);
  ExpectCells(t, 13, 16, " \xC8" + rule + "\xBC ", kWhite, kCyan);

  // Shadows fall to the left and below, in black over whatever lies behind: cyan for the button
  // inside the box, blue for the box itself.
  ExpectCells(t, 11, 39, "\xDC", kBlack, kCyan);
  ExpectCells(t, 11, 40, " ", kWhite, kRed);
  ExpectCells(t, 11, 41, "O", kLightGray, kRed);
  ExpectCells(t, 11, 42, "K ", kWhite, kRed);
  ExpectCells(t, 12, 39, "\xDF\xDF\xDF\xDF", kBlack, kCyan);

  ExpectCells(t, 8, 15, "\xDC", kBlack, kBlue);
  for (int row = 9; row <= 13; ++row) ExpectCells(t, row, 15, "\xDB", kBlack, kBlue);
  // The lower shadow is 52 columns long, 15 to 66, so column 67 is the first one it leaves alone.
  ExpectCells(t, 14, 15, std::string(52, '\xDF'), kBlack, kBlue);
  // Outside the box and its shadow the screen stays as the gate cleared it.
  ExpectCells(t, 14, 67, " ", kYellow, kBlue);
  ExpectCells(t, 7, 16, " ", kYellow, kBlue);
  ExpectCells(t, 10, 69, " ", kYellow, kBlue);
}

// The box names one cause whatever went wrong; the real one stands under
// it in whole rows, broken at blanks, and cut short past two rows. Its bytes
// stay the host's: the terminal shows each as its glyph.
TEST(VersionGate, TheCauseStandsUnderTheBox) {
  // 57 characters with the closing blank. After "The cause: " one copy and "another run" reach
  // column 79, and " of" would need 82, so the row breaks there. The second row keeps 77
  // characters and three dots, 80 in all.
  const std::string held = "another run of pugnora holds this folder (process 1234); ";
  const struct {
    std::string cause;
    std::string row16;
    std::string row17;
  } cases[] = {
      {"../data/moves.dat: No such file or directory", "The cause: ../data/moves.dat: No such file or directory",
       ""},
      {"card.cnf: fighter 1 (Evil\x1b[2JName) has no start health: endurance 2000 and toughness 0 make its divisor 0",
       "The cause: card.cnf: fighter 1 (Evil\x1b[2JName) has no start health: endurance",
       "2000 and toughness 0 make its divisor 0"},
      {held + held + held, "The cause: another run of pugnora holds this folder (process 1234); another run",
       "of pugnora holds this folder (process 1234); another run of pugnora holds thi..."},
      // A word longer than a row is cut where the row ends.
      {std::string(200, 'x'), "The cause:", std::string(77, 'x') + "..."},
  };
  for (const auto& c : cases) {
    TestBout t;
    // The cause rows are expected in these colours, so they are set before the failure.
    SetColor(t.bout, kYellow, kBlue);
    ClearScreen(t.bout);
    Locate(t.bout, 16, 1);
    // Old text in row 16 shows that the cause replaces the whole row: the padding to 80 below
    // would fail on any rest of it.
    Write(t.bout, "a line of the bout under the box's place");
    // Has to come before Fail, which then shows its cause with the box.
    InstallVersionMessage(t.bout);
    // No key is scripted: the box stays up.
    EXPECT_THROW(t.platform.Fail(c.cause), std::runtime_error);
    ExpectCells(t, 16, 1, c.row16 + std::string(80 - c.row16.size(), ' '), kYellow, kBlue);
    ExpectCells(t, 17, 1, c.row17 + std::string(80 - c.row17.size(), ' '), kYellow, kBlue);
    // substr(15) drops columns 1 to 15, the box's shadow among them. Row cuts trailing blanks, so
    // the blank after the frame is missing here.
    EXPECT_EQ(t.platform.Row(9).substr(15), " \xBA  This plugin requires a newer version of ZEB7.  \xBA");
    EXPECT_EQ(t.platform.Row(15), "");
    EXPECT_EQ(t.platform.Row(18), "");
  }
}

TEST(VersionGate, OnlyLowerCaseOOrEnterClosesTheBox) {
  TestBout t;
  ShowBoxWithKeys(t, {"O", "\x1b", " ", "K"});
  // One wait for each of the four keys, none of which closes the box; capital O is refused
  // although the button shows it.
  EXPECT_EQ(t.platform.waits, 4);
  EXPECT_EQ(t.platform.Row(9).substr(15), " \xBA  This plugin requires a newer version of ZEB7.  \xBA");

  for (const char* closing : {"o", "\r"}) {
    TestBout u;
    u.platform.dataFiles["plgcvrs.dat"] = testing::CrLfLines({"1"});
    // The third key closes the box, so "left over" stays unread and the count is 3.
    u.platform.Keys({"O", " ", closing, "left over"});
    auto end = ExpectProgramEnd([&] { CheckHostVersion(u.bout); });
    EXPECT_EQ(end.status, 1);
    EXPECT_EQ(u.platform.waits, 3);
    // Cleared in the last colours, black on blue.
    for (int row = 1; row <= 25; ++row) ExpectCells(u, row, 1, std::string(80, ' '), kBlack, kBlue);
  }
}

TEST(VersionGate, AMissingVersionFileEndsInTheBox) {
  TestBout t;
  t.platform.Keys({"o"});
  auto end = ExpectProgramEnd([&] { CheckHostVersion(t.bout); });
  // The box names a newer version as the reason, but the cause keeps the real one, here the file
  // that could not be opened.
  EXPECT_EQ(end.cause, "../data/plgcvrs.dat: No such file or directory");
  EXPECT_EQ(t.platform.waits, 1);
}

TEST(VersionGate, AnEmptyVersionFileEndsInTheBox) {
  TestBout t;
  // A file without any line fails while the number is read, so the cause differs from that of a
  // version that is too old.
  t.platform.dataFiles["plgcvrs.dat"] = "";
  t.platform.Keys({"o"});
  auto end = ExpectProgramEnd([&] { CheckHostVersion(t.bout); });
  EXPECT_EQ(end.status, 1);
  EXPECT_EQ(end.cause, "../data/plgcvrs.dat: the file ends before a number at line 1");
  EXPECT_EQ(t.platform.waits, 1);
  // Row 9 held the box's message; it is empty because closing the box clears the screen.
  EXPECT_EQ(t.platform.Row(9), "");
}

}  // namespace
}  // namespace pugnora
