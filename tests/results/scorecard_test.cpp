/*
 * Draws the final card with ShowFinalScorecard and reads back its rows, its columns and the totals
 * it stores in the bout. Each test first fills the round tables through Points and Downs, then
 * says how the bout ended. WentTheDistance sets the round one past roundCount, so every round is
 * listed; a stoppage instead leaves round at the last one fought and sets finishKind and winner.
 * The totals are worked out by the call itself from the listed rounds, so they can be checked with
 * the screen on or off.
 */
#include "results_fixture.h"

namespace pugnora {
namespace {

using testing::Lines;
using testing::ResultsBout;

TEST(FinalScorecard, ColumnsOfAThreeRoundCard) {
  ResultsBout t;  // names of 5 and 3 letters
  t.Points(1, 5, 0);
  t.Points(2, 0, 5);
  t.Points(3, 5, 0);
  t.Downs(1, 1, 0);
  t.Downs(3, 0, 1);
  t.WentTheDistance();
  ShowFinalScorecard(t.bout);

  EXPECT_EQ(t.platform.Row(1), "Final Scorecard");
  EXPECT_EQ(t.platform.Row(2), Lines(15));
  EXPECT_EQ(t.platform.Row(3), "Points");
  EXPECT_EQ(t.platform.Row(4), Lines(6));
  // The "-" in column 7, one-digit scores in columns 10, 13 and 16, the
  // totals' " -" from column 18.
  EXPECT_EQ(t.platform.Text(5, 7, 1), "-");
  EXPECT_EQ(t.platform.Text(6, 7, 1), "-");
  // Three cells of three columns start at 9, 12 and 15, each with the number's leading blank in
  // front of its digit, which puts the totals at 9 + 3 * 3 = 18.
  EXPECT_EQ(t.platform.Text(5, 9, 8), " 5  0  5");
  EXPECT_EQ(t.platform.Row(5), "Alpha -  5  0  5  - 10");
  EXPECT_EQ(t.platform.Row(6), "Bob   -  0  5  0  - 5");
  EXPECT_EQ(t.platform.Row(7), "");

  EXPECT_EQ(t.platform.Row(8), "Knockdowns");
  EXPECT_EQ(t.platform.Row(9), Lines(10));
  // Knockdown cells one column left of the points: 8, 11, 14; totals at 17.
  EXPECT_EQ(t.platform.Row(10), "Alpha - 1  0  0  - 1");
  EXPECT_EQ(t.platform.Row(11), "Bob   - 0  0  1  - 1");
  EXPECT_EQ(t.platform.Text(10, 17, 2), " -");
  EXPECT_EQ(t.platform.Row(12), "");

  // The two tables end in row 11, so text written next starts below one blank row.
  EXPECT_EQ(t.platform.screen.CursorRow(), 13);
  EXPECT_EQ(t.platform.screen.CursorCol(), 1);
  EXPECT_EQ(t.bout.pointsTotal[1], 10);
  EXPECT_EQ(t.bout.pointsTotal[2], 5);
  EXPECT_EQ(t.bout.knockdownTotal[1], 1);
  EXPECT_EQ(t.bout.knockdownTotal[2], 1);
  EXPECT_EQ(t.platform.screen.CellAt(5, 1).fg, kYellow);
  EXPECT_EQ(t.platform.screen.CellAt(5, 1).bg, kBlue);
}

TEST(FinalScorecard, KnockoutInRoundTwoOfThree) {
  ResultsBout t;
  t.Points(1, 5, 0);
  t.Points(2, 20, 5);
  t.Points(3, 7, 7);  // never fought: must not be listed or counted
  t.Downs(2, 2, 0);
  t.Downs(3, 4, 4);
  t.bout.round = 2;
  // Kind 1 puts KO in the winner's cell of the last round fought, and two line characters in the
  // loser's. The points of that round are then visible only in the total: 5 + 20 = 25 for Alpha,
  // with round 3's 7 left out.
  t.bout.finishKind = 1;
  t.bout.winner = 1;
  ShowFinalScorecard(t.bout);

  // The stoppage cell in column 12, the totals in the column of round 3;
  // the stoppage round's points count.
  EXPECT_EQ(t.platform.Row(5), "Alpha -  5  KO - 25");
  EXPECT_EQ(t.platform.Row(6), "Bob   -  0  " + Lines(2) + " - 5");
  EXPECT_EQ(t.platform.Row(10), "Alpha - 0  2  - 2");
  EXPECT_EQ(t.platform.Row(11), "Bob   - 0  0  - 0");
  EXPECT_EQ(t.bout.pointsTotal[1], 25);
  EXPECT_EQ(t.bout.pointsTotal[2], 5);
  EXPECT_EQ(t.bout.knockdownTotal[1], 2);
}

TEST(FinalScorecard, TechnicalKnockoutMarksTheWinnersRow) {
  ResultsBout t;
  t.Points(1, 0, 10);
  // Kind 2 prints TKO, which fills the whole cell from column 9, while the loser's two line
  // characters start in column 10. The knockdown table has no such mark and shows the round's real
  // counts.
  t.Downs(1, 0, 3);  // the knockdown that reached the limit is listed
  t.bout.round = 1;
  t.bout.finishKind = 2;
  t.bout.winner = 2;
  ShowFinalScorecard(t.bout);

  EXPECT_EQ(t.platform.Row(5), "Alpha -  " + Lines(2) + " - 0");
  EXPECT_EQ(t.platform.Row(6), "Bob   - TKO - 10");
  EXPECT_EQ(t.platform.Row(10), "Alpha - 0  - 0");
  EXPECT_EQ(t.platform.Row(11), "Bob   - 3  - 3");
}

// A number's leading blank and digits fit a three-column cell up to 99. So 100 takes four columns
// and moves the later cells by one, and 1000 moves them by two. Fighter 2's width counts only when
// fighter 1's number fits, and fighter 1's row moves for it as well.
TEST(FinalScorecard, WideNumbersMoveTheLaterCells) {
  struct Case {
    float p1, p2;          // round 1's points
    int round2DigitColumn;  // where round 2's one-digit score stands
  } cases[] = {
      {5, 5, 13},
      {100, 0, 14},
      {0, 100, 14},
      {100, 1000, 14},  // both wide: fighter 1's excess counts
      {1000, 100, 15},
  };
  for (const Case& c : cases) {
    ResultsBout t;
    t.Points(1, c.p1, c.p2);
    t.Points(2, 7, 7);
    t.Points(3, 8, 8);
    t.WentTheDistance();
    ShowFinalScorecard(t.bout);
    // Round 2's digit stands in column 13 when nothing is wide; round 3 and the totals must move
    // by the same distance.
    const int shift = c.round2DigitColumn - 13;
    EXPECT_EQ(t.platform.Text(5, c.round2DigitColumn, 1), "7") << c.p1 << " " << c.p2;
    EXPECT_EQ(t.platform.Text(5, 16 + shift, 1), "8") << c.p1 << " " << c.p2;
    EXPECT_EQ(t.platform.Text(5, 18 + shift, 2), " -") << c.p1 << " " << c.p2;
  }
}

TEST(FinalScorecard, TenKnockdownsWidenTheKnockdownCells) {
  ResultsBout t;
  t.Points(1, 100, 0);  // the points table widens on its own
  // Two digits are already too wide here: round 2's count moves from column 11 to 12. In the
  // points table it takes three digits to do that.
  t.Downs(1, 10, 0);
  t.Downs(2, 1, 0);
  t.WentTheDistance();
  ShowFinalScorecard(t.bout);
  EXPECT_EQ(t.platform.Row(10), "Alpha - 10  1  0  - 11");
  EXPECT_EQ(t.platform.Row(5), "Alpha -  100 0  0  - 100");
}

TEST(FinalScorecard, OvertimeRoundIsOneMoreColumn) {
  ResultsBout t;
  t.Points(1, 5, 0);
  t.Points(2, 0, 5);
  t.Points(3, 5, 5);
  t.Points(4, 0, 5);
  t.bout.overtime = 1;
  // The count must be set before WentTheDistance, which derives the round from it, here 5. Four
  // cells then put the totals at 9 + 4 * 3 = 21.
  t.bout.roundCount = 4;
  t.WentTheDistance();
  ShowFinalScorecard(t.bout);
  EXPECT_EQ(t.platform.Row(5), "Alpha -  5  0  5  0  - 10");
  EXPECT_EQ(t.platform.Row(6), "Bob   -  0  5  5  5  - 15");
  EXPECT_EQ(t.platform.Text(5, 21, 2), " -");
  EXPECT_EQ(t.bout.pointsTotal[2], 15);
}

TEST(FinalScorecard, QuietScreenStillTotalsTheListedRounds) {
  // With drawing off, the totals are all the call leaves behind, and round 3's points must still
  // be skipped.
  ResultsBout t(false);
  t.Points(1, 5, 0);
  t.Points(2, 20, 5);
  t.Points(3, 7, 7);
  t.Downs(2, 2, 0);
  t.bout.round = 2;
  t.bout.finishKind = 1;
  t.bout.winner = 1;
  ShowFinalScorecard(t.bout);
  EXPECT_EQ(t.bout.pointsTotal[1], 25);
  EXPECT_EQ(t.bout.pointsTotal[2], 5);
  EXPECT_EQ(t.bout.knockdownTotal[1], 2);
}

TEST(FinalScorecard, CellsPastTheRightEdgeAreCutNotWrapped) {
  ResultsBout t(true, std::string(60, 'A'), "Bob");
  t.bout.roundCount = 7;
  // The tables are sized after the round count is set and before the loop fills seven rounds.
  SizeRoundTables(t.bout);
  for (int r = 1; r <= 7; ++r) t.Points(r, 10, 10);
  t.Downs(7, 1, 1);
  t.WentTheDistance();
  ShowFinalScorecard(t.bout);
  // Round 6 starts in column 79, round 7 and the totals lie beyond the edge.
  EXPECT_EQ(t.platform.Row(5), std::string(60, 'A') + " -  10 10 10 10 10 1");
  EXPECT_EQ(t.platform.Row(6), "Bob" + std::string(58, ' ') + "-  10 10 10 10 10 1");
  EXPECT_EQ(t.platform.Row(7), "");
  EXPECT_EQ(t.platform.Row(10), std::string(60, 'A') + " - 0  0  0  0  0  0");
  EXPECT_EQ(t.platform.Row(12), "");
  EXPECT_EQ(t.platform.screen.CursorRow(), 13);
  EXPECT_EQ(t.bout.pointsTotal[1], 70);
  EXPECT_EQ(t.bout.knockdownTotal[2], 1);
}

TEST(FinalScorecard, DrawnAnewAfterTheOvertimeRound) {
  ResultsBout t;
  t.Points(1, 5, 5);
  t.bout.roundCount = 1;
  t.WentTheDistance();
  ShowFinalScorecard(t.bout);
  // The first card already stored totals of 5 and 5. Were they kept, the second card would show 10
  // and 15.
  t.Points(2, 0, 5);
  t.bout.roundCount = 2;
  t.WentTheDistance();
  ShowFinalScorecard(t.bout);
  // The totals start over with every card.
  EXPECT_EQ(t.platform.Row(5), "Alpha -  5  0  - 5");
  EXPECT_EQ(t.platform.Row(6), "Bob   -  5  5  - 10");
  EXPECT_EQ(t.bout.pointsTotal[1], 5);
  EXPECT_EQ(t.bout.pointsTotal[2], 10);
}

}  // namespace
}  // namespace pugnora
