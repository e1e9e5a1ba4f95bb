/*
 * Feeds RollInjuries a fixed list of draws and checks the sentence it prints, the lines it adds to
 * the result and injury files, and the cardsOut it leaves on each fighter. Fighter 1 is dealt with
 * completely before fighter 2: two chance draws each, followed by the draws that pick the injury
 * and its length if he is hurt. A script must keep that order, and the checks that no fractions
 * remain catch a path that takes fewer draws than expected. The result file is opened first, as
 * the sentences go in after the result already there.
 */
#include <utility>
#include <vector>

#include "results_fixture.h"

namespace pugnora {
namespace {

using testing::CrLfLines;
using testing::ResultsBout;
using testing::RollOf;

using Draws = std::vector<std::pair<int, int>>;

// Each pair {k, n} stands for a roll of k out of n. The draws are appended, so successive calls
// build one longer script.
void Script(ResultsBout& t, const Draws& draws) {
  for (auto [k, n] : draws) t.platform.fractions.push_back(RollOf(k, n));
}

// Fighter 1 loses and is injured; fighter 2 wins and escapes.
ResultsBout& InjureTheLoser(ResultsBout& t, const Draws& injuryDraws) {
  // The loser's 3 of 3 injures fighter 1, so his injury draws have to follow directly; the
  // winner's two draws come last, and his 1 of 5 lets him escape.
  t.bout.winner = 2;
  t.bout.fighter[1].rosterNumber = 17;
  t.OpenResultFile();
  Script(t, {{1, 5}, {3, 3}});
  Script(t, injuryDraws);
  Script(t, {{1, 5}, {1, 3}});
  return t;
}

// The first draw picks the family of injury and later ones narrow it down. A torn muscle costs 4
// cards plus the last roll: 1 of 6, 1 of 2, 1 of 4 and 3 of 4 give a left bicep and 4 + 3 = 7
// cards.
TEST(Injuries, EveryRowOfTheTable) {
  // The side is not coded alike throughout: 1 of 2 means left for a torn muscle but right for a
  // torn ligament or an injured knee.
  struct Case {
    Draws draws;  // from the first roll on
    const char* pieces;
    // Some injuries have a fixed length and end the script early, such as the broken jaw and the
    // dislocated shoulders at 1 card.
    int cardsOut;
  } cases[] = {
      {{{1, 6}, {1, 2}, {1, 4}, {3, 4}}, " tore his left bicep.", 7},
      {{{1, 6}, {2, 2}, {2, 4}, {1, 4}}, " tore his right tricep.", 5},
      {{{1, 6}, {1, 2}, {3, 4}, {2, 4}}, " tore his left calf muscle.", 6},
      {{{1, 6}, {2, 2}, {4, 4}, {4, 4}}, " tore his right rotator cuff.", 8},
      {{{2, 6}, {1, 5}, {2, 2}, {4, 4}}, " suffered a torn ligament in his left knee.", 6},
      {{{2, 6}, {1, 5}, {1, 2}, {1, 4}}, " suffered a torn ligament in his right knee.", 3},
      {{{2, 6}, {2, 5}}, " suffered a broken jaw.", 1},
      {{{2, 6}, {3, 5}, {1, 5}}, " suffered a dislocated left shoulder.", 1},
      {{{2, 6}, {3, 5}, {2, 5}}, " suffered a dislocated right shoulder.", 1},
      {{{2, 6}, {3, 5}, {3, 5}, {5, 5}}, " suffered a dislocated hip.", 7},
      {{{2, 6}, {3, 5}, {4, 5}, {2, 2}}, " suffered a dislocated right knee.", 4},
      {{{2, 6}, {3, 5}, {5, 5}, {1, 2}}, " suffered a dislocated left knee.", 3},
      {{{2, 6}, {4, 5}, {2, 2}}, " suffered a sprained ankle.", 2},
      {{{2, 6}, {4, 5}, {1, 2}}, " suffered a sprained ankle.", 1},
      {{{2, 6}, {5, 5}, {1, 2}}, " suffered a broken finger.", 1},
      {{{2, 6}, {5, 5}, {2, 2}, {5, 5}}, " suffered a broken ankle.", 8},
      {{{3, 6}, {4, 4}}, " suffered a back injury.", 4},
      {{{4, 6}, {2, 2}, {6, 6}}, " injured his left knee.", 6},
      {{{4, 6}, {1, 2}, {1, 6}}, " injured his right knee.", 1},
      {{{5, 6}, {12, 12}}, " suffered a neck injury.", 12},
      {{{6, 6}, {3, 3}}, " suffered an elbow injury.", 3},
  };
  for (const Case& c : cases) {
    ResultsBout t;
    InjureTheLoser(t, c.draws);
    Locate(t.bout, 15, 1);
    RollInjuries(t.bout);
    // A single card is the one case without the plural, as with the broken jaw.
    const std::string sentence = std::string("Alpha") + c.pieces + "  He will be out for approximately " +
                                 std::to_string(c.cardsOut) + (c.cardsOut == 1 ? " card." : " cards.");
    EXPECT_TRUE(t.platform.fractions.empty()) << c.pieces << ": draws left over";
    EXPECT_EQ(t.Printed(15), sentence);
    EXPECT_EQ(t.File(kResultFile), CrLfLines({"The result.", sentence}));
    // The injury file gets two lines for an injured fighter, his roster number and then the cards
    // out.
    EXPECT_EQ(t.File(kInjuryFile), CrLfLines({" 17 ", PrintedForm(static_cast<float>(c.cardsOut))}));
    EXPECT_EQ(t.bout.fighter[1].cardsOut, static_cast<float>(c.cardsOut)) << c.pieces;
    EXPECT_EQ(t.bout.fighter[2].cardsOut, 0);
  }
}

// Both chance draws are taken whatever the result, but one of them counts: a winner needs 5 of 5,
// anyone else 3 of 3. So a winner with 4 and 3 escapes, and a loser with 5 and 2 does too.
TEST(Injuries, ChancesOfWinnerLoserAndDraw) {
  struct Case {
    float winner;
    int a, b;  // fighter 1's two chance draws, Roll(5) and Roll(3)
    bool injured;
  } cases[] = {
      {1, 5, 1, true},  {1, 4, 3, false},  // the winner: one in five
      {2, 1, 3, true},  {2, 5, 2, false},  // the loser: one in three
      {3, 1, 3, true},  {3, 5, 2, false},  // a draw: one in three for each
  };
  for (const Case& c : cases) {
    ResultsBout t;
    t.bout.winner = c.winner;
    t.OpenResultFile();
    Script(t, {{c.a, 5}, {c.b, 3}});
    // A neck injury, whose length is the roll itself: 2 of 12 gives the 2 cards checked below.
    if (c.injured) Script(t, {{5, 6}, {2, 12}});
    Script(t, {{1, 5}, {1, 3}});  // fighter 2 escapes either way
    RollInjuries(t.bout);
    EXPECT_TRUE(t.platform.fractions.empty()) << c.winner << " " << c.a << " " << c.b;
    EXPECT_EQ(t.bout.fighter[1].cardsOut, c.injured ? 2 : 0) << c.winner << " " << c.a << " " << c.b;
  }
}

// Old values must not survive a bout without injuries: the planted injury file is emptied and the
// 9 cards go back to 0.
TEST(Injuries, NobodyInjuredLeavesAnEmptyInjuryFile) {
  ResultsBout t;
  t.bout.winner = 1;
  t.bout.fighter[1].cardsOut = 9;  // left from an earlier bout of the odds tool
  t.platform.results[kInjuryFile] = " 3 \r\n 4 \r\n";
  t.OpenResultFile();
  // Each fighter gets the draw that would injure the other role: the winner a 3 of 3, the loser a
  // 5 of 5.
  t.platform.Rolls({{4, 5}, {3, 3}, {5, 5}, {2, 3}});
  Locate(t.bout, 15, 1);
  RollInjuries(t.bout);
  EXPECT_EQ(t.File(kInjuryFile), "");
  EXPECT_EQ(t.File(kResultFile), CrLfLines({"The result."}));
  EXPECT_EQ(t.platform.Row(15), "");
  EXPECT_EQ(t.bout.fighter[1].cardsOut, 0);
  EXPECT_EQ(t.bout.fighter[2].cardsOut, 0);
}

// Fighter 1 won, so his 3 of 3 is ignored, while the same roll injures fighter 2. An unhurt
// fighter takes up no row and no lines in the injury file, so Bob's sentence stands on row 15.
TEST(Injuries, OnlyFighterTwoInjured) {
  ResultsBout t;
  t.bout.winner = 1;
  t.bout.fighter[1].rosterNumber = 5;
  t.bout.fighter[2].rosterNumber = 23;
  t.OpenResultFile();
  t.platform.Rolls({{1, 5}, {3, 3}, {2, 5}, {3, 3}, {6, 6}, {1, 3}});
  Locate(t.bout, 15, 1);
  RollInjuries(t.bout);
  const std::string sentence = "Bob suffered an elbow injury.  He will be out for approximately 1 card.";
  EXPECT_EQ(t.Printed(15), sentence);
  EXPECT_EQ(t.File(kInjuryFile), CrLfLines({" 23 ", " 1 "}));
  EXPECT_EQ(t.File(kResultFile), CrLfLines({"The result.", sentence}));
}

// A draw gives both fighters the loser's chance. Fighter 2's chance draws come after fighter 1's
// injury draws, and her calf muscle costs 4 + 1 = 5 cards.
TEST(Injuries, BothInjuredFighterOneFirst) {
  ResultsBout t;
  t.bout.winner = 3;
  t.bout.fighter[1].rosterNumber = 5;
  t.bout.fighter[2].rosterNumber = 23;
  // The pronouns follow each fighter's own gender, so one bout can mix "He" and "She".
  t.bout.fighter[2].gender = 1;
  t.bout.fighter[2].name = "Cara";
  t.OpenResultFile();
  t.platform.Rolls({{1, 5}, {3, 3}, {3, 6}, {2, 4}, {1, 5}, {3, 3}, {1, 6}, {2, 2}, {3, 4}, {1, 4}});
  Locate(t.bout, 15, 1);
  RollInjuries(t.bout);
  const std::string first = "Alpha suffered a back injury.  He will be out for approximately 2 cards.";
  const std::string second = "Cara tore her right calf muscle.  She will be out for approximately 5 cards.";
  EXPECT_EQ(t.platform.Row(15), first);
  EXPECT_EQ(t.platform.Row(16), second);
  EXPECT_EQ(t.File(kInjuryFile), CrLfLines({" 5 ", " 2 ", " 23 ", " 5 "}));
  EXPECT_EQ(t.File(kResultFile), CrLfLines({"The result.", first, second}));
}

TEST(Injuries, FemaleFighter) {
  struct Case {
    Draws draws;
    const char* sentence;
  } cases[] = {
      {{{3, 6}, {1, 4}}, "Cara suffered a back injury.  She will be out for approximately 1 card."},
      {{{4, 6}, {2, 2}, {3, 6}}, "Cara injured her left knee.  She will be out for approximately 3 cards."},
      {{{2, 6}, {1, 5}, {1, 2}, {2, 4}},
       "Cara suffered a torn ligament in her right knee.  She will be out for approximately 4 cards."},
  };
  for (const Case& c : cases) {
    ResultsBout t(true, "Cara", "Bob");
    // The name passed to the fixture does not decide the pronoun; this field does.
    t.bout.fighter[1].gender = 1;
    InjureTheLoser(t, c.draws);
    Locate(t.bout, 15, 1);
    RollInjuries(t.bout);
    EXPECT_EQ(t.Printed(15), c.sentence);
    EXPECT_EQ(t.File(kResultFile), CrLfLines({"The result.", c.sentence}));
  }
}

// With the screen off, the injury still uses up its draws and sets cardsOut: 5 of 6 is the neck,
// and 11 of 12 the cards.
TEST(Injuries, QuietScreenStillRecordsTheCardsOut) {
  ResultsBout t(false);
  InjureTheLoser(t, {{5, 6}, {11, 12}});
  RollInjuries(t.bout);
  EXPECT_EQ(t.bout.fighter[1].cardsOut, 11);
  EXPECT_TRUE(t.platform.fractions.empty());
}

}  // namespace
}  // namespace pugnora
