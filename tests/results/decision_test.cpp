/*
 * Takes a bout from its final scorecard to the closing key with scripted rolls and keys, then
 * checks the screen rows, the files written and the bout's own fields. DecideResult settles the
 * winner and prints the sentence on row 13; AwaitFinalKey reads the key and returns true when the
 * fight goes on. A decided bout, or a draw after overtime, has its result file written by
 * DecideResult at once, while a first draw leaves the file alone until the key has declined the
 * extra round. Rolls and keys must therefore be queued before AwaitFinalKey is called.
 */
#include "results_fixture.h"

namespace pugnora {
namespace {

using testing::CrLfLines;
using testing::ResultsBout;

constexpr const char* kDraw = "The fight between Alpha and Bob is declared a draw.";
// Expected on row 14 under a first draw, and in neither the result file nor the transcript.
constexpr const char* kOffer = "(Press 'o' for an overtime round)";

// The clock is cut down to whole seconds, not rounded: 75.4 gives 01:15 and 59.9 gives 00:59. A
// finish in overtime is told without the ordinal of its round.
TEST(Decision, ResultSentences) {
  struct Case {
    float total1, total2;
    // A finishKind of 0 leaves the bout to the points, 1 is a knockout and 2 a technical knockout.
    // The winner given here matters with a finish; the points rows start it at 0 and DecideResult
    // fills it in, with 3 for a draw.
    float finishKind, winner, round, clock, overtime;
    float expectedWinner;
    const char* sentence;
  } cases[] = {
      {20, 15, 0, 0, 4, 0, 0, 1, "Alpha defeats Bob on points."},
      {15, 20, 0, 0, 4, 0, 0, 2, "Bob defeats Alpha on points."},
      {20, 15, 0, 0, 5, 0, 1, 1, "Alpha defeats Bob on points in overtime."},
      {10, 10, 0, 0, 5, 0, 1, 3, kDraw},  // a draw after overtime is final
      {0, 0, 2, 2, 2, 75.4f, 0, 2, "Bob defeated Alpha via second-round technical knockout at the 01:15 mark."},
      {0, 0, 1, 1, 1, 9.9f, 0, 1, "Alpha defeated Bob via first-round knockout at the 00:09 mark."},
      {0, 0, 1, 1, 3, 600, 0, 1, "Alpha defeated Bob via third-round knockout at the 10:00 mark."},
      // Only the finish counts, whatever the points say.
      {5, 50, 1, 1, 12, 30, 0, 1, "Alpha defeated Bob via twelfth-round knockout at the 00:30 mark."},
      {0, 0, 1, 2, 4, 30, 1, 2, "Bob defeated Alpha via knockout at the 00:30 mark in overtime."},
      {0, 0, 2, 1, 4, 59.9f, 1, 1, "Alpha defeated Bob via technical knockout at the 00:59 mark in overtime."},
  };
  for (const Case& c : cases) {
    ResultsBout t;
    Bout& b = t.bout;
    // Twelve rounds take in the latest finish of the table, the twelfth-round knockout.
    b.roundCount = 12;
    SizeRoundTables(b);
    // Fighters count from 1, so index 0 is a filler. The totals are put in directly because no
    // round is scored here.
    b.pointsTotal = {0, c.total1, c.total2};
    b.finishKind = c.finishKind;
    b.winner = c.winner;
    b.round = c.round;
    b.clock = c.clock;
    b.overtime = c.overtime;
    // No scorecard is drawn in this test, so the cursor is put by hand on the row where the
    // sentence is looked for.
    Locate(b, 13, 1);
    DecideResult(b);
    EXPECT_EQ(t.platform.Row(13), c.sentence);
    // This holds for the draw in the table too: its overtime is already 1, so no further round is
    // offered.
    EXPECT_EQ(t.platform.Row(14), "") << c.sentence;
    EXPECT_EQ(t.File(kResultFile), CrLfLines({c.sentence}));
    EXPECT_EQ(b.winner, c.expectedWinner) << c.sentence;
    EXPECT_EQ(b.overtimeOffered, 0) << c.sentence;
  }
}

// Alpha's rounds add up to 10 + 10 + 0 = 20 and Bob's to 5 + 5 + 15 = 25. The counts passed to
// Downs favour Alpha in two rounds and must not sway the result.
TEST(Decision, MoreKnockdownsStillLoseOnPoints) {
  ResultsBout t;
  t.Points(1, 10, 5);
  t.Points(2, 10, 5);
  t.Points(3, 0, 15);
  t.Downs(1, 1, 0);
  t.Downs(2, 1, 0);
  t.WentTheDistance();
  ShowFinalScorecard(t.bout);
  DecideResult(t.bout);
  EXPECT_EQ(t.platform.Row(13), "Bob defeats Alpha on points.");
  EXPECT_EQ(t.bout.winner, 2);
}

// Equal totals after the scheduled rounds: the draw and the offer.
ResultsBout& OfferOvertime(ResultsBout& t) {
  // Both reach 15, as 10 + 5 and 5 + 10, with round 3 left unscored.
  t.Points(1, 10, 5);
  t.Points(2, 5, 10);
  t.WentTheDistance();
  // Planted so that a test can tell an untouched result file from one written anew.
  t.platform.results[kResultFile] = "an earlier run's result\r\n";
  ShowFinalScorecard(t.bout);
  DecideResult(t.bout);
  return t;
}

// The winner is already 3 while the offer stands, so that field alone does not tell whether the
// draw is final; overtimeOffered does.
TEST(Decision, DrawOffersOvertimeBeforeAnyFile) {
  ResultsBout t;
  OfferOvertime(t);
  EXPECT_EQ(t.platform.Row(13), kDraw);
  EXPECT_EQ(t.platform.Row(14), kOffer);
  EXPECT_EQ(t.bout.winner, 3);
  EXPECT_EQ(t.bout.overtimeOffered, 1);
  EXPECT_EQ(t.File(kResultFile), "an earlier run's result\r\n");
}

TEST(Decision, OGrantsOneOvertimeRound) {
  ResultsBout t;
  OfferOvertime(t);
  t.platform.Keys({"o"});
  EXPECT_TRUE(AwaitFinalKey(t.bout)) << "back to the fight loop; no draws, no files";
  Bout& b = t.bout;
  EXPECT_EQ(b.lastKey, "o");
  EXPECT_EQ(b.overtime, 1);
  EXPECT_EQ(b.overtimeOffered, 0);
  // Three scheduled rounds become four, and the bout stands at the fourth, the one still to be
  // fought.
  EXPECT_EQ(b.roundCount, 4);
  EXPECT_EQ(b.round, 4);
  EXPECT_EQ(t.platform.Row(1), "Overtime");
  EXPECT_EQ(t.platform.Row(13), "");
  EXPECT_EQ(t.platform.screen.CursorRow(), 6);
  EXPECT_EQ(t.platform.screen.CursorCol(), 1);
  EXPECT_FALSE(t.HasFile(kInjuryFile));
  EXPECT_FALSE(t.HasFile(kWinnerFile));
  EXPECT_EQ(t.File(kResultFile), "an earlier run's result\r\n");

  // The overtime round is drawn too: the draw is final, with no second offer.
  t.Points(4, 5, 5);
  // One past the overtime round, as after a round that ended without a finish.
  b.round = 5;
  ShowFinalScorecard(b);
  DecideResult(b);
  // Alpha's 10, 5, 0 and 5 make 20, and so do Bob's 5, 10, 0 and 5.
  EXPECT_EQ(t.platform.Row(5), "Alpha -  10 5  0  5  - 20");
  EXPECT_EQ(t.platform.Row(13), kDraw);
  EXPECT_EQ(t.platform.Row(14), "");
  EXPECT_EQ(b.overtimeOffered, 0);
  EXPECT_EQ(t.File(kResultFile), CrLfLines({kDraw}));

  t.platform.Rolls({{1, 5}, {1, 3}, {1, 5}, {1, 3}});  // nobody injured
  t.platform.Keys({"x"});
  EXPECT_FALSE(AwaitFinalKey(b)) << "the run is over";
  EXPECT_EQ(t.File(kInjuryFile), "");
  // No roster numbers were set, so the fifth and seventh lines are 0.
  EXPECT_EQ(t.File(kWinnerFile), CrLfLines({" 1 ", " 2 ", " 0 ", " 1 ", " 0 ", " 1 ", " 0 "}));
}

// The cursor key needs its explicit length of 2: built from the characters alone, the string would
// stop at the zero and be empty.
TEST(Decision, AnyOtherKeyDeclinesOvertime) {
  // "O" is not "o"; a cursor key comes as two characters, the first 0.
  for (const std::string& k : {std::string("O"), std::string("f"), std::string("x"), std::string("\r"),
                               std::string("\0H", 2)}) {
    ResultsBout t;
    OfferOvertime(t);
    t.bout.fighter[2].rosterNumber = 9;
    // Fighter 1 escapes; fighter 2 suffers a back injury for 2 cards.
    t.platform.Rolls({{1, 5}, {1, 3}, {1, 5}, {3, 3}, {3, 6}, {2, 4}});
    t.platform.Keys({k});
    EXPECT_FALSE(AwaitFinalKey(t.bout)) << "the run is over";
    const std::string injury = "Bob suffered a back injury.  He will be out for approximately 2 cards.";

    EXPECT_EQ(t.bout.roundCount, 3);
    EXPECT_EQ(t.bout.overtime, 0);
    EXPECT_EQ(t.bout.overtimeOffered, 0);
    EXPECT_TRUE(t.platform.fractions.empty());  // injuries rolled once, after the key
    // Declining replaces the earlier run's text with the draw, and the injury sentence follows it.
    EXPECT_EQ(t.File(kResultFile), CrLfLines({kDraw, injury}));
    EXPECT_EQ(t.File(kInjuryFile), CrLfLines({" 9 ", " 2 "}));
    EXPECT_EQ(t.File(kWinnerFile), CrLfLines({" 1 ", " 2 ", " 0 ", " 1 ", " 0 ", " 1 ", " 9 "}));
    // The snapshot below still holds the draw and the offer, so it has to be taken before the
    // screen is cleared.
    EXPECT_EQ(t.platform.Row(13), "") << "the screen is left cleared";
    if (k == "f") {
      // The snapshot shows the draw printed a second time under the empty row.
      const std::string fin = t.File(kFinishFile);
      EXPECT_NE(fin.find(std::string(kOffer) + "\r\n\r\n" + kDraw + "\r\n" + injury + "\r\n"), std::string::npos)
          << fin;
    } else {
      EXPECT_FALSE(t.HasFile(kFinishFile)) << k;
    }
  }
}

// The transcript tells the result once, without the offer's prompt that
// the screen shows under a draw or the draw the screen shows again once it
// is declined, and marks the closing key that took the overtime round or
// the snapshot.
TEST(Decision, TheTranscriptTellsTheResultOnceAndMarksTheClosingKey) {
  // The knockout cases never set the clock, hence the 00:00.
  const std::string knockout = "Alpha defeated Bob via first-round knockout at the 00:00 mark.";
  const std::string overtime = "[Key o: overtime round taken]\n";
  const std::string snapshot = "[Key f: finish snapshot taken (plugin.fin)]\n";
  struct Case {
    bool draw;
    std::string key;
    std::string after;  // what is told after the result's line and the empty one
  } cases[] = {
      {true, "x", ""},
      {true, "O", ""},
      {true, "o", overtime},
      {true, "f", snapshot},
      {false, "x", ""},
      {false, "o", ""},
      {false, "f", snapshot},
  };
  for (const Case& c : cases) {
    ResultsBout t;
    Transcript transcript;
    t.platform.AttachTranscript(&transcript);
    if (c.draw) {
      OfferOvertime(t);
    } else {
      t.bout.finishKind = 1;
      t.bout.winner = 1;
      t.bout.round = 1;
      ShowFinalScorecard(t.bout);
      DecideResult(t.bout);
    }
    // Queued for every case, though a bout that takes the overtime round goes back to the fight
    // before any injury is rolled.
    t.platform.Rolls({{1, 5}, {1, 3}, {1, 5}, {1, 3}});  // nobody injured
    t.platform.Keys({c.key});
    AwaitFinalKey(t.bout);
    const std::string& told = transcript.Text();
    // An "o" after a knockout adds nothing here, because no offer was made and it closes the run
    // like any other key.
    const std::string result = (c.draw ? kDraw : knockout) + std::string("\n\n") + c.after;
    const std::string where = (c.draw ? "draw, key " : "knockout, key ") + c.key;
    EXPECT_TRUE(told.ends_with("\n\n" + result)) << where << ":\n" << told;
    // The first place the sentence is found must be the start of the expected ending; an earlier
    // telling would give a smaller position.
    EXPECT_EQ(told.find(c.draw ? kDraw : knockout), told.size() - result.size()) << where;
    EXPECT_EQ(told.find("Press"), std::string::npos) << where;
  }
}

TEST(Decision, DecidedBoutRollsInjuriesBeforeTheClosingKey) {
  ResultsBout t;
  Bout& b = t.bout;
  b.finishKind = 1;
  b.winner = 2;
  b.round = 2;
  b.clock = 83;
  b.fighter[1].rosterNumber = 4;
  b.fighter[2].rosterNumber = 12;
  ShowFinalScorecard(b);
  DecideResult(b);
  // The clock of 83 seconds is 60 + 23.
  const std::string result = "Bob defeated Alpha via second-round knockout at the 01:23 mark.";
  // The loser breaks his jaw; the winner escapes.
  t.platform.Rolls({{1, 5}, {3, 3}, {2, 6}, {2, 5}, {4, 5}, {3, 3}});
  t.platform.Keys({"f"});
  EXPECT_FALSE(AwaitFinalKey(b)) << "the run is over";
  // Alpha, the loser, is injured by the 3 of 3; then 2 of 6 and 2 of 5 lead to the jaw, which has
  // a fixed one card and takes no further roll. Bob's 4 of 5 spares him, since a winner is injured
  // on a 5, and his 3 of 3 does not count.
  const std::string injury = "Alpha suffered a broken jaw.  He will be out for approximately 1 card.";
  EXPECT_EQ(t.File(kResultFile), CrLfLines({result, injury}));
  EXPECT_EQ(t.File(kInjuryFile), CrLfLines({" 4 ", " 1 "}));
  // The third line is 2 for Bob's win, where the draws above have 0; the fifth and seventh are the
  // roster numbers.
  EXPECT_EQ(t.File(kWinnerFile), CrLfLines({" 1 ", " 2 ", " 2 ", " 1 ", " 4 ", " 1 ", " 12 "}));
  // Row 13 the result, row 14 empty, the injury on row 15.
  const std::string fin = t.File(kFinishFile);
  EXPECT_NE(fin.find("\r\n" + result + "\r\n\r\n" + injury + "\r\n"), std::string::npos) << fin;
}

// Keys are compared by case: "F" ends the run as any other key would. With no one injured, the
// result file holds the one sentence.
TEST(Decision, UpperCaseFAtTheClosingWaitWritesNoSnapshot) {
  ResultsBout t;
  t.bout.finishKind = 2;
  t.bout.winner = 1;
  t.bout.round = 1;
  ShowFinalScorecard(t.bout);
  DecideResult(t.bout);
  t.platform.Rolls({{1, 5}, {1, 3}, {1, 5}, {1, 3}});
  t.platform.Keys({"F"});
  EXPECT_FALSE(AwaitFinalKey(t.bout));
  EXPECT_FALSE(t.HasFile(kFinishFile));
  EXPECT_EQ(t.File(kInjuryFile), "");
  EXPECT_EQ(t.File(kResultFile), CrLfLines({"Alpha defeated Bob via first-round technical knockout at the 00:00 mark."}));
}

}  // namespace
}  // namespace pugnora
