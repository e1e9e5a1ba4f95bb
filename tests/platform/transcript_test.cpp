// The bout as text: every line as it was told, whole and in the screen's
// glyphs, and the screens drawn whole as they were shown.
#include "platform/transcript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/strike_exchange.h"
#include "fight_fixture.h"
#include "host_fixture.h"
#include "match/match_flow.h"
#include "results/results.h"
#include "util/cp437.h"
#include "util/random_source.h"

namespace pugnora {
namespace {

using testing::FightBout;
using testing::Lines;

Lines LinesOf(const std::string& text) {
  Lines lines;
  for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

std::string Utf8(const std::string& cp437) {
  std::string text;
  AppendCp437AsUtf8(text, cp437);
  return text;
}

// A knockdown counted out: the count on one line however long, as printed
// piece by piece, and a name's control byte as the glyph the screen shows.
TEST(Transcript, TellsEachLineWholeInTheScreensGlyphs) {
  FightBout t;
  Transcript transcript;
  t.platform.AttachTranscript(&transcript);
  t.bout.refereeName = "Referee Bartholomew Fitzgerald-Montgomery";
  t.F(2).name = "Dmi\x01tri";
  t.F(2).health = 20;
  t.platform.Rolls({{1, 50}, {1, 100}, {10, 10}, {2, 3}, {1, 25}, {3, 10}, {3, 3}, {6, 100}});
  for (int n = 1; n <= 9; ++n) t.platform.Rolls({{1, 5}, {100, 100}});
  t.platform.Keys({"x"});
  StrikeExchange(t.bout);

  EXPECT_EQ(LinesOf(transcript.Text()),
            (Lines{"Rocco hits Dmi\u263Atri with a left hook.", "Dmi\u263Atri is rocked by the punch.",
                   "Dmi\u263Atri goes down!",
                   "Referee Bartholomew Fitzgerald-Montgomery counts: one, two, three, four, five, six, seven, "
                   "eight, nine, ten.",
                   "Referee Bartholomew Fitzgerald-Montgomery calls for the bell.", "",
                   "The winner is Rocco via first-round knockout at the 00:00 mark."}));
  // The screen wrapped the count at column 80; the transcript did not.
  EXPECT_EQ(t.platform.Row(9), "Referee Bartholomew Fitzgerald-Montgomery counts: one, two, three, four, five, s");
}

// A knockdown counted out, and the key at the announcement: "c" overrules
// the knockout and "f" takes the snapshot, each marked where it was taken;
// any other key lets the knockout stand, unmarked.
TEST(Transcript, AKeyAtAKnockoutIsMarkedWhereItChangedTheBout) {
  struct Case {
    const char* key;
    const char* mark;  // none: nullptr
  } cases[] = {
      {"x", nullptr},
      {"C", nullptr},
      {"c", "[Key c: knockout overruled, the fight goes on]"},
      {"f", "[Key f: finish snapshot taken (plugin.fin)]"},
  };
  for (const Case& c : cases) {
    FightBout t;
    Transcript transcript;
    t.platform.AttachTranscript(&transcript);
    t.F(2).health = 20;
    t.platform.Rolls({{1, 50}, {1, 100}, {10, 10}, {2, 3}, {1, 25}, {3, 10}, {3, 3}, {6, 100}});
    for (int n = 1; n <= 9; ++n) t.platform.Rolls({{1, 5}, {100, 100}});
    const bool overruled = std::string(c.key) == "c";
    if (overruled) t.platform.Rolls({{10, 15}});  // the exchange's time, as the fight goes on
    t.platform.Keys({c.key});
    StrikeExchange(t.bout);
    EXPECT_TRUE(t.AllDrawn()) << c.key;

    Lines expected = {"Rocco hits Dmitri with a left hook.", "Dmitri is rocked by the punch.", "Dmitri goes down!",
                      "Ref Mills counts: one, two, three, four, five, six, seven, eight, nine, ten.",
                      "Ref Mills calls for the bell.", "",
                      "The winner is Rocco via first-round knockout at the 00:00 mark."};
    if (c.mark != nullptr) expected.push_back(c.mark);
    EXPECT_EQ(LinesOf(transcript.Text()), expected) << c.key;
    EXPECT_EQ(t.bout.finishKind, overruled ? 0 : 1) << c.key;
    EXPECT_EQ(t.platform.results.count(kFinishFile), std::string(c.key) == "f" ? 1u : 0u) << c.key;
  }
}

// Headings after one blank line, however the text before them ended; key
// marks and screens on lines of their own.
TEST(Transcript, HeadingsAndMarksStandOnLinesOfTheirOwn) {
  testing::TestBout t;
  Transcript transcript;
  transcript.AddHeading("Round 1 of 2 (03:00)");
  transcript.AddText("a line");
  transcript.EndLine();
  transcript.AddHeading("Round 2 of 2 (03:00)");
  transcript.AddText("Ref counts: one, ");
  transcript.AddKeyMark("c", "knockout overruled");
  transcript.AddText("after");
  transcript.EndLine();
  transcript.EndLine();
  transcript.AddHeading("Overtime (03:00)");
  transcript.AddText("the last line, cut off");
  Locate(t.bout, 1, 1);
  Write(t.bout, "Final Scorecard");
  transcript.AddRows(t.platform.screen, 1, 1);
  transcript.AddKeyMark("f", "snapshot");
  EXPECT_EQ(transcript.Text(),
            "Round 1 of 2 (03:00)\na line\n\nRound 2 of 2 (03:00)\nRef counts: one, \n[Key c: knockout overruled]\n"
            "after\n\nOvertime (03:00)\nthe last line, cut off\n\nFinal Scorecard\n[Key f: snapshot]\n");
}

TEST(Transcript, ScreenRowsAsShownWithoutTheirTrailingBlanks) {
  testing::TestBout t;
  Transcript transcript;
  t.platform.AttachTranscript(&transcript);
  Locate(t.bout, 2, 5);
  Write(t.bout, std::string("Final \xC4\xC4 ") + "\x0D\x7F" + "   ");
  Locate(t.bout, 4, 80);
  Write(t.bout, "x");
  t.platform.TellScreen(1, 4);
  EXPECT_EQ(transcript.Text(), "\n    Final \u2500\u2500 \u266A\u2302\n\n" + std::string(79, ' ') + "x\n");
}

// A whole run's text: the tale of the tape as shown, the play-by-play and
// each round's statistics, the final scorecard as shown, then the result
// and the injuries, as they stood on the screen in that order.
TEST(Transcript, AWholeRunInTheOrderItWasShown) {
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    struct SeededPlatform : testing::RecordingPlatform {
      explicit SeededPlatform(std::uint64_t s) : generator(s) {}
      float RandomFraction() override { return generator.Fraction(); }
      std::string WaitForKeyboard() override {
        keys.push_back("x");
        return RecordingPlatform::WaitForKeyboard();
      }
      RandomGenerator generator;
    } p(seed);
    testing::InstallMatch(p);
    Bout b;
    b.platform = &p;
    Transcript transcript;
    p.AttachTranscript(&transcript);
    RunMatch(b);
    const Lines lines = LinesOf(transcript.Text());
    const std::string where = "seed " + std::to_string(seed);
    ASSERT_GT(lines.size(), 30u) << where;

    const std::vector<std::string>& tale = p.screensAtWait.front();
    for (int r = 1; r <= 14; ++r) EXPECT_EQ(lines[r - 1], Utf8(tale[r - 1])) << where << ", row " << r;
    EXPECT_EQ(lines[14], "") << where;
    EXPECT_EQ(lines[15], "Ref Reilly brings Alpha and Bravo together in the center of the ring.") << where;

    // plugin.res holds the result and the injuries, one a line.
    Lines res;
    for (const std::string& line : testing::CrLfLinesOf(p.results[kResultFile])) res.push_back(Utf8(line));
    const auto card = std::find(lines.rbegin(), lines.rend(), "Final Scorecard").base() - 1;
    ASSERT_GE(lines.end() - card, 12) << where;
    EXPECT_EQ(card[-1], "") << where;
    const std::vector<std::string>& closing = p.screensAtWait.back();
    for (int r = 1; r <= 12; ++r) EXPECT_EQ(card[r - 1], Utf8(closing[r - 1])) << where << ", row " << r;
    // The result told once, a draw's too, whose offer the screen shows
    // under it and then the draw again once the key declined it.
    Lines after = {res[0], ""};
    after.insert(after.end(), res.begin() + 1, res.end());
    EXPECT_EQ(Lines(card + 12, lines.end()), after) << where;

    // Each round opens with its heading after one blank line, the first
    // right after the introduction.
    EXPECT_EQ(lines[18], "") << where;
    int rounds = 0;
    for (std::size_t k = 0; k < lines.size(); ++k) {
      if (lines[k] != "The bell rings.") continue;
      ++rounds;
      ASSERT_GE(k, 2u) << where;
      EXPECT_EQ(lines[k - 1], "Round " + std::to_string(rounds) + " of 3 (01:00)") << where;
      EXPECT_EQ(lines[k - 2], "") << where;
    }
    EXPECT_EQ(rounds, b.finishKind == 0 ? 3 : static_cast<int>(b.round)) << where;
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("Round "); }),
              rounds)
        << where;
    if (b.finishKind == 0) {
      EXPECT_NE(transcript.Text().find("Fight Stats For Round 1\n\u2500\u2500\u2500"), std::string::npos) << where;
    }
  }
}

}  // namespace
}  // namespace pugnora
