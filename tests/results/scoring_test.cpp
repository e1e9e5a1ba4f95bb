/*
 * Checks how points reach the round table. AddRoundPoints adds to a fighter's entry for the bout's
 * current round, AwardPunchesPoints does so after comparing the punches landed, and RoundPoints
 * reads any entry back by fighter and round.
 */
#include "results_fixture.h"

namespace pugnora {
namespace {

using testing::ResultsBout;

TEST(RoundScoring, PointsGoToTheCurrentRound) {
  ResultsBout t;
  t.bout.round = 2;
  AddRoundPoints(t.bout, 2, 10);
  AddRoundPoints(t.bout, 2, 5);
  AddRoundPoints(t.bout, 1, 5);
  EXPECT_EQ(RoundPoints(t.bout, 2, 2), 15);
  EXPECT_EQ(RoundPoints(t.bout, 1, 2), 5);
  EXPECT_EQ(RoundPoints(t.bout, 1, 1), 0);
  EXPECT_EQ(RoundPoints(t.bout, 2, 3), 0);
}

TEST(RoundScoring, MorePunchesLandedEarnFive) {
  struct Case {
    float landed1, landed2;
    float points1, points2;
  } cases[] = {{7, 3, 15, 0}, {3, 7, 10, 5}, {4, 4, 10, 0}, {0, 0, 10, 0}};
  for (const Case& c : cases) {
    ResultsBout t;
    t.bout.round = 3;
    // Starting from 10 shows that the award is added, not set: 7 against 3 gives 15. Equal counts,
    // 0 to 0 included, give nobody points.
    t.Points(3, 10, 0);
    t.bout.fighter[1].punchesLanded = c.landed1;
    t.bout.fighter[2].punchesLanded = c.landed2;
    AwardPunchesPoints(t.bout);
    EXPECT_EQ(RoundPoints(t.bout, 1, 3), c.points1) << c.landed1 << " " << c.landed2;
    EXPECT_EQ(RoundPoints(t.bout, 2, 3), c.points2) << c.landed1 << " " << c.landed2;
  }
}

TEST(RoundScoring, AFighterOtherThanOneOrTwoIsAFailure) {
  ResultsBout t;
  // A bad fighter number ends the program with status 1 and a cause that names the fighter,
  // instead of touching the table.
  auto end = testing::ExpectProgramEnd([&] { AddRoundPoints(t.bout, 3, 5); });
  EXPECT_EQ(end.status, 1);
  EXPECT_NE(end.cause.find("fighter"), std::string::npos) << end.cause;
}

}  // namespace
}  // namespace pugnora
