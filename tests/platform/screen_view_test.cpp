// The view of the screen on a terminal of any size, and the words of its
// waits; and, over many bouts of every kind on the sample installation,
// that a view of 24 rows shows everything and that every wait says what it
// waits for.
#include "platform/screen_view.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "host_fixture.h"
#include "match/match_flow.h"
#include "sample_installation.h"

namespace pugnora {
namespace {

using testing::SeededPlatform;

TEST(ScreenView, TheTerminalsSizeGivesTheFit) {
  const struct {
    int columns, rows;
    ViewFit fit;
  } cases[] = {
      {79, 25, ViewFit::TooSmall}, {80, 23, ViewFit::TooSmall}, {80, 24, ViewFit::Folded},
      {80, 25, ViewFit::Whole},    {80, 26, ViewFit::RowUnder}, {200, 60, ViewFit::RowUnder},
  };
  for (const auto& c : cases) EXPECT_EQ(FitOf(c.columns, c.rows), c.fit) << c.columns << "x" << c.rows;
}

// Row 24 of a folded view shows row 25 only while row 24 shows nothing.
TEST(ScreenView, AFoldedViewShowsTheTitleOnlyInPlaceOfABlankRow) {
  const struct {
    const char* what;
    void (*draw)(TextScreen&);
    int shown;
  } cases[] = {
      {"blank", [](TextScreen&) {}, 25},
      {"blank of the screen's own background", [](TextScreen& s) { s.SetColor(14, 1), s.Clear(); }, 25},
      {"a glyph at its end", [](TextScreen& s) { s.Locate(24, 80), s.Write("x"); }, 24},
      {"a band of another background", [](TextScreen& s) { s.SetColor(7, 4), s.Locate(24, 30), s.Write("  "); }, 24},
  };
  for (const auto& c : cases) {
    TextScreen screen;
    screen.Locate(25, 30);
    screen.Write("title");
    c.draw(screen);
    EXPECT_EQ(ShownRow(screen, ViewFit::Folded, 24), c.shown) << c.what;
    for (ViewFit fit : {ViewFit::Whole, ViewFit::RowUnder}) EXPECT_EQ(ShownRow(screen, fit, 24), 24) << c.what;
    EXPECT_EQ(ShownRow(screen, ViewFit::Folded, 23), 23) << c.what;
  }
}

constexpr Wait kEveryWait[] = {Wait::TaleOfTheTape, Wait::FullPage, Wait::RoundEnd,      Wait::Knockout,
                               Wait::Stoppage,      Wait::Result,   Wait::OvertimeOffer, Wait::FailureBox};

// The words go on the row under the screen, as wide as the screen, and
// tell one wait from another, in a bout and in a replay.
TEST(ScreenView, EachWaitHasWordsOfItsOwnThatFitARow) {
  std::set<std::string> words;
  for (Wait wait : kEveryWait) {
    for (const std::string& w : {WaitWords(wait), ReplayWaitWords(wait)}) {
      EXPECT_LE(w.size(), static_cast<std::size_t>(kColumns)) << w;
      EXPECT_TRUE(words.insert(w).second) << w;
    }
  }
  EXPECT_EQ(TitleOf(""), "pugnora");
  EXPECT_EQ(TitleOf(WaitWords(Wait::FullPage)), "pugnora: " + WaitWords(Wait::FullPage));
}

// The screen's rows, one line each (`rowEnd` "\n"), or run together (""),
// so that a sentence wrapped over two rows reads as one.
std::string ScreenText(const TextScreen& screen, const char* rowEnd = "\n") {
  std::string text;
  for (int row = 1; row <= kRows; ++row) {
    for (int col = 1; col <= kColumns; ++col) text += static_cast<char>(screen.CharAt(row, col));
    text += rowEnd;
  }
  return text;
}

bool Shows(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// A page of play-by-play just turned: nothing under the status area yet.
bool PageJustTurned(const TextScreen& screen) {
  if (screen.CursorRow() != 6) return false;
  for (int row = 6; row <= 23; ++row) {
    if (!RowIsBlank(screen, row)) return false;
  }
  return true;
}

// The last line printed is the last of a round's statistics: the second
// fighter's knockdowns, under the first's, "             NAME -  0".
bool EndsRoundStatistics(const TextScreen& screen) {
  const int row = screen.CursorRow() - 1;
  for (int col = 1; col <= 13; ++col) {
    if (screen.CharAt(row, col) != ' ') return false;
  }
  return screen.CharAt(row, 14) != ' ';
}

// The wait the screen shows, for a check of the one the bout names. The
// line that ends a round or a fight may have filled the page: after the
// wait for the full page, the next one waits on the empty page.
bool ScreenShowsWait(const TextScreen& screen, Wait wait) {
  const std::string text = ScreenText(screen, "");
  const bool offer = Shows(text, "(Press 'o' for an overtime round)");
  const bool winner = Shows(text, "The winner is ");
  switch (wait) {
    case Wait::TaleOfTheTape: return Shows(text, "Cornerperson");
    case Wait::FullPage: return screen.CursorRow() >= 23;
    case Wait::RoundEnd: return EndsRoundStatistics(screen) || PageJustTurned(screen);
    case Wait::Knockout: return (winner && !Shows(text, "technical knockout")) || PageJustTurned(screen);
    case Wait::Stoppage: return (winner && Shows(text, "technical knockout")) || PageJustTurned(screen);
    case Wait::Result: return Shows(text, "Final Scorecard") && !offer;
    case Wait::OvertimeOffer: return Shows(text, "Final Scorecard") && offer;
    case Wait::FailureBox: return Shows(text, "This plugin requires a newer version of ZEB7.");
  }
  return false;
}

// A bout watched at every moment a terminal shows it (every pause, poll
// and wait), paced by someone who presses keys at random: now and then "f"
// between the waits, and at the waits any key, "f", "c" or "o".
class WatchedBout : public SeededPlatform {
 public:
  WatchedBout(std::uint64_t seed, std::string where) : SeededPlatform(seed), keys_(seed), where_(std::move(where)) {}

  std::map<Wait, int> waitsSeen;

  void Pause(float) override { Look(); }
  std::string PollKeyboard() override {
    Look();
    return NextKey() % 500 == 0 ? "f" : "";
  }
  std::string WaitForKeyboard() override {
    Look();
    ++waitsSeen[WaitingFor()];
    EXPECT_TRUE(ScreenShowsWait(screen, WaitingFor()))
        << where_ << ": at a wait for " << WaitWords(WaitingFor()) << " the screen is\n"
        << ScreenText(screen);
    static constexpr std::array<const char*, 10> kKeys = {"f", "c", "c", "o", "o", " ", " ", " ", " ", " "};
    return kKeys[NextKey() % kKeys.size()];
  }

 private:
  // Row 24 and row 25 never both hold something: a view of 24 rows, which
  // shows one of them, loses nothing.
  void Look() {
    if (RowIsBlank(screen, kFewestRows) || RowIsBlank(screen, kRows)) return;
    ADD_FAILURE() << where_ << ": rows 24 and 25 both hold something:\n" << ScreenText(screen);
  }
  std::uint64_t NextKey() {
    keys_ = keys_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return keys_ >> 33;
  }

  std::uint64_t keys_;
  std::string where_;
};

// Lines of the sample card, counted from 1.
constexpr std::size_t kFighter1Line = 2;
constexpr std::size_t kFighter2Line = 93;
constexpr std::size_t kEnduranceLine = 58;
constexpr std::size_t kRefereeLine = 184;
constexpr std::size_t kSettingsLine = 221;

// Bouts between the sample roster's wrestlers under settings of every kind
// (one to fifteen rounds, knockdown limits, the bell's save), with names up
// to 40 characters, and failures of every stage: from the host's files
// before the card to a card whose fighter cannot start.
TEST(ScreenView, ManyBoutsShowWholeInTwentyFourRowsAndSayWhatTheyWaitFor) {
  const char* const names[] = {"Dusty Kovac",   "Marco Reyes",      "Hank Brody",  "Tiger Sato",
                               "Big Lou Marino", "Rhonda Steele",   "The Masked Baron", "Jimmy Vance",
                               "Samson Okoro",  "Cal Whitfield",    "Lena Voss",   "Bull Garrity",
                               "Maximiliano Bartholomew Featherstonehaugh"};
  const char* const settings[] = {"1@@3@@3@@n@@", "2@@5@@3@@y@@", "3@@10@@4@@y@@", "1@@15@@0@@n@@",
                                  "1@@1@@3@@y@@"};
  SeededPlatform sample(0);
  testing::InstallSample(sample);
  const std::vector<std::string> card = testing::CrLfLinesOf(sample.pluginFiles.at(kCardFile));
  std::map<Wait, int> waits;
  std::map<float, int> finishes;
  int overtimes = 0;
  constexpr int kBouts = 600;
  for (int n = 0; n < kBouts; ++n) {
    const std::string where = "bout " + std::to_string(n);
    WatchedBout p(static_cast<std::uint64_t>(n) + 1, where);
    p.dataFiles = sample.dataFiles;
    std::vector<std::string> lines = card;
    const std::size_t count = std::size(names);
    lines[kFighter1Line - 1] = names[n % count];
    lines[kFighter2Line - 1] = names[(n / count + n + 1) % count];
    lines[kRefereeLine - 1] = names[(n + 5) % count];
    lines[kSettingsLine - 1] = settings[n % std::size(settings)];
    switch (n % 100) {
      case 7: p.dataFiles["plgcvrs.dat"] = "1\r\n"; break;
      case 17: p.dataFiles.erase("moves.dat"); break;
      case 27: lines.resize(150); break;
      case 37: lines[kEnduranceLine - 1] = "2000"; break;
      default: break;
    }
    p.pluginFiles[kCardFile] = testing::CrLfLines(lines);
    Bout b;
    b.platform = &p;
    try {
      RunMatch(b);
      ++finishes[b.finishKind];
      overtimes += b.overtime == 1 ? 1 : 0;
    } catch (const ProgramEnd& end) {
      EXPECT_GT(p.waitsSeen[Wait::FailureBox], 0) << where << ": " << end.cause;
    }
    for (const auto& [wait, seen] : p.waitsSeen) waits[wait] += seen;
  }
  // The bouts were of every kind, and met every kind of wait.
  for (float kind : {0.0f, 1.0f, 2.0f}) EXPECT_GT(finishes[kind], 0) << "finish kind " << kind;
  EXPECT_GT(overtimes, 0);
  for (Wait wait : kEveryWait) EXPECT_GT(waits[wait], 0) << WaitWords(wait);
}

}  // namespace
}  // namespace pugnora
