// Runs that keep their bout: the replay and the transcript they write, and
// the bout fought again from the replay, wait for wait and cell for cell.
#include "replay/recorded_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "host_fixture.h"
#include "match/match_flow.h"
#include "page/replay_page.h"
#include "page_fixture.h"
#include "replay/replay_file.h"
#include "replay/replay_platform.h"
#include "replay_fixture.h"
#include "results/results.h"

namespace pugnora {
namespace {

using testing::Card;
using testing::TestPlatform;

using Screen = std::vector<Cell>;

Screen Cells(const TextScreen& s) {
  Screen cells;
  for (int r = 1; r <= kRows; ++r) {
    for (int c = 1; c <= kColumns; ++c) cells.push_back(s.CellAt(r, c));
  }
  return cells;
}

// A whole run as a person plays it: the plugin's generator, a key at every
// wait ("o" at the offer of an overtime round, "f" at the fourth, "c" at the
// others, which overrules every knockout), and two keys typed while the
// bout runs. Keeps the screen of every wait.
class PlayedPlatform : public TestPlatform {
 public:
  PlayedPlatform(const Bout& b, std::uint64_t seed) : bout_(b), random_(seed) {}
  std::vector<Screen> screens;

  float RandomFraction() override { return random_.Fraction(); }
  std::string PollKeyboard() override {
    if (Polls() == 30) return "x";
    if (Polls() == 200) return "f";
    return {};
  }
  std::string WaitForKeyboard() override {
    screens.push_back(Cells(screen));
    if (bout_.overtimeOffered == 1) return "o";
    return Waits() == 4 ? "f" : "c";
  }

 private:
  const Bout& bout_;
  RandomGenerator random_;
};

// A replay fought with nobody watching, keeping the screen of every wait.
class WatchingPlatform : public ReplayPlatform {
 public:
  using ReplayPlatform::ReplayPlatform;
  std::vector<Screen> screens;

 protected:
  std::string ViewerWait() override {
    screens.push_back(Cells(screen));
    return {};
  }
};

// Fighter 1 named Tarquel rocks his man far more often than anyone else,
// and without a knockdown limit most of his knockdowns are counted out.
Card KnockoutCard() {
  Card card;
  card.f1.name = "Tarquel";
  card.settings = "1@@3@@0@@n@@";
  return card;
}

// Rounds of six seconds leave room for few points: many bouts are drawn.
Card DrawCard() {
  Card card;
  card.settings = "0.1@@2@@3@@n@@";
  return card;
}

// Each key that changed the bout is marked once, where it was taken: a
// knockout overruled under its announcement, the overtime round taken
// before its heading, the snapshot wherever plugin.fin was written.
void ExpectKeysMarked(const std::string& text, std::size_t overruled, bool overtime, bool snapshot,
                      const std::string& where) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  const std::regex knockout("^The winner is .+ via (.+-round )?knockout at the [0-9]{2}:[0-9]{2} mark( in overtime)?\\.$");
  std::size_t overrules = 0;
  std::size_t overtimes = 0;
  std::size_t snapshots = 0;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (lines[k] == "[Key c: knockout overruled, the fight goes on]") {
      ++overrules;
      EXPECT_TRUE(k > 0 && std::regex_match(lines[k - 1], knockout)) << where << ", line " << k;
    } else if (lines[k] == "[Key o: overtime round taken]") {
      ++overtimes;
      EXPECT_TRUE(k + 2 < lines.size() && lines[k + 1].empty() && lines[k + 2].starts_with("Overtime ("))
          << where << ", line " << k;
    } else if (lines[k] == "[Key f: finish snapshot taken (plugin.fin)]") {
      ++snapshots;
    }
  }
  EXPECT_EQ(overrules, overruled) << where;
  EXPECT_EQ(overtimes, overtime ? 1u : 0u) << where;
  EXPECT_EQ(snapshots, snapshot ? 1u : 0u) << where;
}

// The page marks each key that changed the bout as the transcript does, on
// the frame of the wait that took it; it names the bout without telling
// its result but in the summary held back for the end.
void ExpectPageOfBout(const std::string& page, const std::string& transcript, const std::string& result,
                      const std::string& where) {
  std::vector<std::string> told;
  std::istringstream in(transcript);
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("[Key ")) told.push_back(line);
  }
  const auto marks = testing::MarksOfPage(page);
  const nlohmann::json frames = testing::FramesOfPage(page);
  ASSERT_EQ(marks.size(), told.size()) << where;
  for (std::size_t k = 0; k < marks.size(); ++k) {
    const auto& [frame, text] = marks[k];
    EXPECT_EQ(text, told[k]) << where;
    ASSERT_LT(frame, frames.size()) << where;
    EXPECT_TRUE(frames[frame].contains("w")) << where << ": " << text;
    const nlohmann::json taken = frames[frame].value("k", nlohmann::json::array());
    EXPECT_EQ(taken.size(), 1u) << where << ": " << text;
    EXPECT_EQ(taken.size() == 1 ? taken[0].value("key", "") : "", text.substr(5, 1)) << where;
  }
  const std::string title = testing::PagePart(page, "<title>", "</title>");
  EXPECT_TRUE(std::regex_match(title, std::regex("(Tarquel vs Bravo, 3|Alpha vs Bravo, 2) rounds, referee Ref Reilly"))) << title;
  EXPECT_EQ(testing::PagePart(page, "<h1>", "</h1>"), title) << where;
  for (const std::string& words : {result, std::string(" defeat"), std::string("draw")}) {
    EXPECT_EQ(title.find(words), std::string::npos) << where << ": " << words;
    EXPECT_EQ(testing::PagePart(page, "<pre id=\"screen\"", "</pre>").find(words), std::string::npos) << where;
  }
  EXPECT_EQ(testing::PagePart(page, "<details id=\"result\">\n<summary>Result</summary>\n<p>", "</p>"), result)
      << where;
}

struct Outcome {
  bool overruledKnockout = false;
  bool overtime = false;
  bool snapshot = false;
};

Outcome PlayAndReplay(const Card& card, std::uint64_t seed) {
  Outcome outcome;
  Bout b;
  PlayedPlatform played(b, seed);
  testing::InstallMatch(played, card);
  b.platform = &played;
  Transcript transcript;
  RunRecordedMatch(b, seed, transcript);
  const std::string where = "seed " + std::to_string(seed);

  // Both written whole, after the host's other files and before plugin.win.
  const std::vector<std::string>& w = played.written;
  EXPECT_EQ(std::vector<std::string>(w.end() - 3, w.end()),
            (std::vector<std::string>{kReplayFile, kTranscriptFile, kWinnerFile}))
      << where;
  EXPECT_EQ(played.results[kTranscriptFile], transcript.Text()) << where;

  Replay replay;
  const auto fault = ReadReplay(played.results[kReplayFile], replay);
  EXPECT_FALSE(fault) << where << ": line " << fault->line << ": " << fault->what;
  if (fault) return outcome;
  EXPECT_EQ(replay.seed, seed) << where;
  EXPECT_EQ(replay.cardText, played.pluginFiles["card.cnf"]) << where;
  EXPECT_EQ(replay.keys.waits, played.screens.size()) << where;

  WatchingPlatform watching(replay.keys, replay.seed);
  Bout again;
  EXPECT_EQ(testing::TranscriptOfReplay(replay, watching, again), transcript.Text()) << where;
  EXPECT_TRUE(watching.screens == played.screens) << where;
  EXPECT_EQ(again.winner, b.winner) << where;
  EXPECT_EQ(again.finishKind, b.finishKind) << where;
  EXPECT_EQ(again.clock, b.clock) << where;
  EXPECT_EQ(again.fighter[2].health, b.fighter[2].health) << where;

  // Its web page shows at each wait the screen of that wait, colours and all.
  std::string page;
  std::string message;
  EXPECT_EQ(MakeReplayPage("the replay", played.results[kReplayFile], page, message), 0) << message;
  std::vector<testing::PageScreen> playedScreens;
  for (const Screen& screen : played.screens) playedScreens.push_back(testing::PageScreenOf(screen));
  EXPECT_TRUE(testing::WaitScreensOfPage(page) == playedScreens) << where;
  const std::string& res = played.results[kResultFile];
  ExpectPageOfBout(page, transcript.Text(), res.substr(0, res.find("\r\n")), where);

  const std::string& text = transcript.Text();
  std::size_t counts = 0;
  for (std::size_t at = text.find(" nine, ten."); at != std::string::npos; at = text.find(" nine, ten.", at + 1)) {
    ++counts;
  }
  outcome.overruledKnockout = counts > (b.finishKind == 1 ? 1u : 0u);
  outcome.overtime = b.overtime == 1;
  outcome.snapshot = played.results.count(kFinishFile) == 1;
  ExpectKeysMarked(text, counts - (b.finishKind == 1 ? 1u : 0u), outcome.overtime, outcome.snapshot, where);
  return outcome;
}

TEST(RecordedRun, AReplayFightsTheBoutAgainWaitForWaitAndCellForCell) {
  bool overruled = false;
  bool overtime = false;
  bool snapshot = false;
  for (const Card& card : {KnockoutCard(), DrawCard()}) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      const Outcome o = PlayAndReplay(card, seed);
      overruled = overruled || o.overruledKnockout;
      overtime = overtime || o.overtime;
      snapshot = snapshot || o.snapshot;
    }
  }
  // The bouts include a knockout overruled with "c", an overtime round
  // taken with "o" and a snapshot taken with "f".
  EXPECT_TRUE(overruled);
  EXPECT_TRUE(overtime);
  EXPECT_TRUE(snapshot);
}

}  // namespace
}  // namespace pugnora
