// The tool's bouts are told to nobody, so they build none of the bout's
// text; told or not, a bout makes the same draws and leaves every field of
// the record the same, on every example card and one of every rule.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "match/match_flow.h"
#include "replay/unattended.h"
#include "simulation.h"
#include "tool_run.h"

namespace pugnora::odds {
namespace {

using testing::EveryRuleMatch;
using testing::HostFolder;
using testing::RunCommand;

// The same bout told: a screen that draws and a transcript that listens.
class ToldPlatform : public UnattendedPlatform {
 public:
  explicit ToldPlatform(bool acceptOvertime) : UnattendedPlatform(acceptOvertime) { AttachTranscript(&transcript); }
  Transcript transcript;
};

// The card pugnora-card makes of the staged bout in examples/, beside a
// copy of the examples' data.
class StagedExample {
 public:
  StagedExample() {
    const std::filesystem::path examples = PUGNORA_EXAMPLES_DIR;
    std::filesystem::copy(examples / "data", folder_.Root() / "staged-data");
    const testing::Command made =
        RunCommand(std::string(PUGNORA_CARD_BINARY) + " make '" + (examples / "staged-bout.json").string() +
                   "' --data '" + Folders().dataDir + "' -o '" + Folders().cardPath + "'");
    EXPECT_EQ(made.status, 0) << made.out;
  }
  HostFolders Folders() const {
    return {(folder_.Plugin() / "staged.cnf").string(), (folder_.Root() / "staged-data").string()};
  }

 private:
  HostFolder folder_;
};

std::string Described(const Bout& b) {
  std::ostringstream out;
  out << "winner " << b.winner << ", finish " << b.finishKind << ", round " << b.round << ", clock " << b.clock;
  for (int i = 1; i <= 2; ++i) {
    const Fighter& f = b.fighter[i];
    out << "; " << f.name << ": health " << f.health << ", punches " << f.punchesInBout << ", cut " << f.cutLevel
        << ", cards out " << f.cardsOut;
  }
  return out.str();
}

// Bouts 1 to `bouts` of runs seeded `seeds`, fought on the tool's platform
// and on one that tells them, compared field for field and by the draws
// each made; returns how many went each way, so that a card shows which of
// its rules it went through.
struct Endings {
  int onPoints = 0;
  int finishes = 0;
  int draws = 0;
  int overtimes = 0;
  int injuries = 0;
};

Endings ExpectToldAndUntoldAlike(const HostFolders& folders, bool acceptOvertime, std::uint64_t bouts) {
  Endings endings;
  const LoadedMatch loaded = LoadMatchOnce(folders);
  EXPECT_EQ(loaded.failure, "");
  HeadlessPlatform untold(folders, acceptOvertime);
  EXPECT_FALSE(untold.Told());
  Bout work;
  for (std::uint64_t seed : {1, 29}) {
    for (std::uint64_t n = 1; n <= bouts; ++n) {
      Tally ignored;
      EXPECT_EQ(FightOneBout(loaded.snapshot, work, untold, seed, n, ignored), "");

      ToldPlatform told(acceptOvertime);
      EXPECT_TRUE(told.Told());
      Bout toldBout = loaded.snapshot;
      toldBout.platform = &told;
      told.StartBout(toldBout, BoutSeed(seed, n));
      try {
        RunLoadedMatch(toldBout);
      } catch (const ProgramEnd& end) {
        ADD_FAILURE() << "seed " << seed << ", bout " << n << ": " << end.cause;
        return endings;
      }
      EXPECT_FALSE(told.transcript.Text().empty());

      EXPECT_TRUE(*told.generator == *untold.generator) << "seed " << seed << ", bout " << n << ": other draws";
      toldBout.platform = work.platform;
      EXPECT_TRUE(toldBout == work) << "seed " << seed << ", bout " << n << "\ntold:   " << Described(toldBout)
                                    << "\nuntold: " << Described(work);
      if (::testing::Test::HasFailure()) return endings;  // the first bout that differs tells it
      ++(work.winner == 3 ? endings.draws : work.finishKind == 0 ? endings.onPoints : endings.finishes);
      if (work.overtime == 1) ++endings.overtimes;
      if (work.fighter[1].cardsOut > 0 || work.fighter[2].cardsOut > 0) ++endings.injuries;
    }
  }
  return endings;
}

TEST(UntoldBout, TheSampleCard) {
  const HostFolders sample = {PUGNORA_EXAMPLES_DIR "/plugin/card.cnf", PUGNORA_EXAMPLES_DIR "/data"};
  for (bool acceptOvertime : {false, true}) {
    const Endings endings = ExpectToldAndUntoldAlike(sample, acceptOvertime, 400);
    EXPECT_GT(endings.onPoints, 0);
    EXPECT_GT(endings.finishes, 0);
    EXPECT_GT(endings.draws + endings.overtimes, 0);
    EXPECT_GT(endings.injuries, 0);
  }
}

TEST(UntoldBout, TheStagedExample) {
  const StagedExample staged;
  const Endings endings = ExpectToldAndUntoldAlike(staged.Folders(), true, 400);
  EXPECT_GT(endings.onPoints, 0);
  EXPECT_GT(endings.finishes, 0);
  EXPECT_GT(endings.injuries, 0);
}

TEST(UntoldBout, ACardOfEveryRule) {
  const EveryRuleMatch match;
  const HostFolder folder(match.card, match.data);
  const Endings endings = ExpectToldAndUntoldAlike(folder.Folders(), true, 400);
  EXPECT_GT(endings.onPoints, 0);
  EXPECT_GT(endings.finishes, 0);
  EXPECT_GT(endings.overtimes, 0);
  EXPECT_GT(endings.injuries, 0);
}

}  // namespace
}  // namespace pugnora::odds
