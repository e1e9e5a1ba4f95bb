/*
 * Checks the screen that ShowTaleOfTheTape draws from fighters 1 and 2 of a Bout, by reading rows,
 * cells and colours back from the test platform. Fighter 1's texts end in column 26, the labels
 * stand in the middle and fighter 2's texts start in column 52; weights sit one column further
 * left on both sides. The same call sets the two favoured names, which does not depend on the
 * screen being drawn.
 */
#include "hostdata/tale_of_the_tape.h"

#include "screen/screen.h"
#include "test_platform.h"

namespace pugnora {
namespace {

using testing::TestBout;

void SetFighters(TestBout& t) {
  Fighter& f1 = t.bout.fighter[1];
  Fighter& f2 = t.bout.fighter[2];
  f1.name = "Alpha";
  f1.nickname = "The First";
  f1.height = "6'1\"";
  f1.weight = 250;
  f1.hometown = "Northtown";
  f1.cornerName = "Mick Manager";
  f1.build = "Lean";
  f2.name = "Bravo";
  f2.nickname = "The Second";
  f2.height = "5'11\"";
  f2.weight = 250;
  f2.hometown = "Southtown";
  f2.cornerName = "Sally Second";
  f2.build = "Stocky";
}

// Builds an expected row from one-based columns: leftEnd is the last column of the left text, the
// other two are first columns. "Alpha" with leftEnd 26 goes to index 21, which is columns 22 to
// 26. The left text must not be longer than leftEnd, or the unsigned subtraction wraps and replace
// throws. Trailing blanks are cut, so empty texts on the right leave a row that ends with its
// label.
std::string Padded(const std::string& left, int leftEnd, const std::string& middle, int middleStart,
                   const std::string& right, int rightStart) {
  std::string row(80, ' ');
  row.replace(static_cast<std::size_t>(leftEnd) - left.size(), left.size(), left);
  row.replace(static_cast<std::size_t>(middleStart - 1), middle.size(), middle);
  row.replace(static_cast<std::size_t>(rightStart - 1), right.size(), right);
  return row.substr(0, row.find_last_not_of(' ') + 1);
}

TEST(TaleOfTheTape, TheWholeScreen) {
  TestBout t;
  SetFighters(t);
  ShowTaleOfTheTape(t.bout);
  const auto& p = t.platform;
  EXPECT_EQ(p.Row(1), Padded("Alpha", 26, "Tale Of The Tape", 32, "Bravo", 52));
  EXPECT_EQ(p.Row(4), Padded("The First", 26, "Nickname", 36, "The Second", 52));
  EXPECT_EQ(p.Row(6), Padded("6'1\"", 26, "Height", 37, "5'11\"", 52));
  // The blank before 250 belongs to the number's text. Starting in column 51 therefore puts
  // fighter 2's first digit in column 52, in line with the texts of the other rows.
  EXPECT_EQ(p.Row(8), Padded(" 250", 25, "Weight", 37, " 250", 51));
  EXPECT_EQ(p.Row(10), Padded("Northtown", 26, "Hometown", 36, "Southtown", 52));
  EXPECT_EQ(p.Row(12), Padded("Mick Manager", 26, "Cornerperson", 34, "Sally Second", 52));
  EXPECT_EQ(p.Row(14), Padded("Lean", 26, "Build", 38, "Stocky", 52));
  for (int row : {2, 3, 5, 7, 9, 11, 13, 15, 25}) EXPECT_EQ(p.Row(row), "") << row;
  // Looks at all 80 columns of one row, so blanks between the texts must carry the colours too.
  for (int col = 1; col <= 80; ++col) {
    const Cell cell = p.screen.CellAt(8, col);
    EXPECT_EQ(cell.fg, kYellow);
    EXPECT_EQ(cell.bg, kBlue);
  }
  EXPECT_EQ(t.bout.favoredNameA, "Tarquel");
  EXPECT_EQ(t.bout.favoredNameB, "Halvorsk");
}

// From the cases, 1, 3 and 8 stand for a rough weight, other values below 10 give "about 0", and
// 10 and above print as numbers. leftCol is 26 minus the text's length: " 250" has 4 characters
// and starts in column 22.
TEST(TaleOfTheTape, Weights) {
  struct Case {
    float weight;
    int leftCol;            // where fighter 1's text starts
    const char* text;       // from there, and from column 51 for fighter 2
  } cases[] = {
      {250, 22, " 250"},
      {3, 17, "about 280"},
      {1, 17, "about 220"},
      {8, 17, "about 500"},
      {9, 19, "about 0"},
      {0, 19, "about 0"},
      {2.5f, 19, "about 0"},
      {-4, 19, "about 0"},
      {10, 23, " 10"},
      {1234.5f, 19, " 1234.5"},
  };
  for (const Case& c : cases) {
    TestBout t;
    t.bout.fighter[1].weight = c.weight;
    t.bout.fighter[2].weight = c.weight;
    ShowTaleOfTheTape(t.bout);
    const int length = static_cast<int>(std::string(c.text).size());
    EXPECT_EQ(t.platform.Text(8, c.leftCol, length), c.text) << c.weight;
    // Guards the table above rather than the screen: a new case with a wrong leftCol fails here.
    EXPECT_EQ(c.leftCol + length - 1, 25) << "fighter 1's digits end in column 25";
    EXPECT_EQ(t.platform.Text(8, 51, length), c.text) << c.weight;
    // The blank after the text shows that nothing longer was printed, such as a further digit.
    EXPECT_EQ(t.platform.Text(8, 51 + length, 1), " ") << c.weight;
  }
}

TEST(TaleOfTheTape, LongTextsOfFighterOneStartInColumnOne) {
  const std::string name27 = "Maximilian Featherstonehaug";
  // The expectations below rest on this length: 27 is one more than fits up to column 26, so the
  // text starts in column 1 and runs over its usual end instead of losing characters.
  ASSERT_EQ(name27.size(), 27u);
  const std::string name26 = name27.substr(1);
  TestBout t;
  SetFighters(t);
  t.bout.fighter[1].name = name27;
  t.bout.fighter[1].nickname = name26;  // still ends in column 26
  t.bout.fighter[1].hometown = name27 + "shire";
  t.bout.fighter[1].cornerName = name27;
  t.bout.fighter[1].height = name27;
  t.bout.fighter[1].build = name27 + "x";
  ShowTaleOfTheTape(t.bout);
  // Reads the screen directly, since Padded cannot place a left text longer than its end column.
  EXPECT_EQ(t.platform.Text(1, 1, 27), name27);
  EXPECT_EQ(t.platform.Text(4, 1, 26), name26);
  EXPECT_EQ(t.platform.Text(10, 1, 32), name27 + "shire");
  EXPECT_EQ(t.platform.Text(12, 1, 27), name27);
  EXPECT_EQ(t.platform.Text(6, 1, 27), name27);
  EXPECT_EQ(t.platform.Text(14, 1, 28), name27 + "x");
}

TEST(TaleOfTheTape, EmptyTextsLeaveTheirSideEmpty) {
  TestBout t;
  SetFighters(t);
  t.bout.fighter[1].nickname = "";
  t.bout.fighter[1].hometown = "";
  t.bout.fighter[2].cornerName = "";
  ShowTaleOfTheTape(t.bout);
  // An empty text must not move the label or the other fighter's text.
  EXPECT_EQ(t.platform.Row(4), Padded("", 26, "Nickname", 36, "The Second", 52));
  EXPECT_EQ(t.platform.Row(10), Padded("", 26, "Hometown", 36, "Southtown", 52));
  EXPECT_EQ(t.platform.Row(12), Padded("Mick Manager", 26, "Cornerperson", 34, "", 52));
}

TEST(TaleOfTheTape, AQuietScreenStillSetsTheFavouredNames) {
  // With a quiet screen there are no rows to compare, so the names are what is left to check.
  TestBout t(false);
  SetFighters(t);
  ShowTaleOfTheTape(t.bout);
  EXPECT_EQ(t.bout.favoredNameA, "Tarquel");
  EXPECT_EQ(t.bout.favoredNameB, "Halvorsk");
}

}  // namespace
}  // namespace pugnora
