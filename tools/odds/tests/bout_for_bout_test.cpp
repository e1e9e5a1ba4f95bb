// The tool fights each bout as the plugin's whole run fights it: bout n of
// a run, fought from the snapshot loaded once on a screen that does not
// draw, makes the same draws and ends the same as the plugin run from its
// start, reading the card itself and drawing its screen, on the generator
// state the tool gives bout n.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <vector>

#include "host_folder.h"
#include "match/match_flow.h"
#include "replay/unattended.h"
#include "simulation.h"

namespace pugnora::odds {
namespace {

using testing::EveryRuleMatch;
using testing::HostFolder;

// The plugin's whole run as its own tests make it: host files, screen and
// result files in memory, every wait answered as the tool answers it, and
// the draws handed out one by one through RandomFraction, so that Roll
// takes its checked path and the draws are counted.
class WholeRunPlatform : public pugnora::testing::TestPlatform {
 public:
  WholeRunPlatform(const HostFolders& folders, std::uint64_t seed, bool acceptOvertime)
      : random(seed), acceptOvertime_(acceptOvertime) {
    pluginFiles["card.cnf"] = ReadFromFolders(folders, FileArea::Plugin, "card.cnf").value_or("");
    for (const char* name : {"plgcvrs.dat", "wrestlrs.dat", "wrestlrs.idx", "moves.dat", "moves.idx",
                             "managers.dat", "managers.idx", "zeb.inf"}) {
      dataFiles[name] = ReadFromFolders(folders, FileArea::HostData, name).value_or("");
    }
  }

  std::string WaitForKeyboard() override { return UnattendedKey(*bout, acceptOvertime_); }
  float RandomFraction() override {
    ++draws;
    return random.Fraction();
  }

  RandomGenerator random;
  std::uint64_t draws = 0;
  const Bout* bout = nullptr;

 private:
  bool acceptOvertime_;
};

// How a bout ended, as far as anyone reads it.
struct Outcome {
  float winner, finishKind, round, clock, overtime;
  std::vector<std::array<float, 3>> roundPoints, knockdowns;
  std::array<float, 3> pointsTotal;
  std::array<float, 3> health, punches, cardsOut;

  bool operator==(const Outcome&) const = default;
};

Outcome OutcomeOf(const Bout& b) {
  Outcome o{b.winner, b.finishKind, b.round, b.clock, b.overtime, b.roundPoints, b.knockdowns, b.pointsTotal,
            {}, {}, {}};
  for (int i = 1; i <= 2; ++i) {
    o.health[i] = b.fighter[i].health;
    o.punches[i] = b.fighter[i].punchesInBout;
    o.cardsOut[i] = b.fighter[i].cardsOut;
  }
  return o;
}

std::ostream& operator<<(std::ostream& out, const Outcome& o) {
  out << "winner " << o.winner << ", finish " << o.finishKind << ", round " << o.round << ", clock " << o.clock
      << ", overtime " << o.overtime << ", points " << o.pointsTotal[1] << "-" << o.pointsTotal[2];
  for (int i = 1; i <= 2; ++i) {
    out << "; fighter " << i << ": health " << o.health[i] << ", punches " << o.punches[i] << ", cards out "
        << o.cardsOut[i];
  }
  return out;
}

// How many of the bouts compared ended in each way, so that a test can
// show which of the rules its bouts went through.
struct Endings {
  int onPoints = 0;
  int knockouts = 0;
  int stoppages = 0;
  int draws = 0;
  int overtimes = 0;
};

// Fights bouts 1 to `bouts` of the run seeded `seed` both ways and compares
// them bout for bout.
Endings ExpectTheSameBouts(const HostFolders& folders, std::uint64_t seed, bool acceptOvertime,
                           std::uint64_t bouts) {
  Endings endings;
  const LoadedMatch loaded = LoadMatchOnce(folders);
  EXPECT_EQ(loaded.failure, "");
  HeadlessPlatform headless(folders, acceptOvertime);
  Bout work;
  Tally tally;
  for (std::uint64_t n = 1; n <= bouts; ++n) {
    EXPECT_EQ(FightOneBout(loaded.snapshot, work, headless, seed, n, tally), "") << "bout " << n;

    WholeRunPlatform platform(folders, BoutSeed(seed, n), acceptOvertime);
    Bout whole;
    whole.platform = &platform;
    platform.bout = &whole;
    try {
      RunMatch(whole);
    } catch (const ProgramEnd& end) {
      ADD_FAILURE() << "bout " << n << ": the plugin's run failed: " << end.cause;
      return endings;
    }

    EXPECT_TRUE(platform.random == *headless.generator)
        << "bout " << n << ": the plugin made " << platform.draws << " draws, the tool another number";
    EXPECT_EQ(OutcomeOf(whole), OutcomeOf(work)) << "bout " << n;
    if (::testing::Test::HasFailure()) return endings;  // the first bout that differs tells it
    if (whole.winner == 3) {
      ++endings.draws;
    } else {
      ++(whole.finishKind == 1 ? endings.knockouts : whole.finishKind == 2 ? endings.stoppages : endings.onPoints);
    }
    if (whole.overtime == 1) ++endings.overtimes;
  }
  return endings;
}

TEST(BoutForBout, TheSampleCard) {
  const HostFolders sample = {PUGNORA_EXAMPLES_DIR "/plugin/card.cnf", PUGNORA_EXAMPLES_DIR "/data"};
  const Endings endings = ExpectTheSameBouts(sample, 3, false, 2000);
  EXPECT_GT(endings.onPoints, 0);
  EXPECT_GT(endings.stoppages, 0);
  EXPECT_GT(endings.draws, 0);
}

// A card of every rule, with the overtime round a draw offers taken.
TEST(BoutForBout, ACardOfEveryRule) {
  const EveryRuleMatch match;
  const HostFolder folder(match.card, match.data);
  const Endings endings = ExpectTheSameBouts(folder.Folders(), 11, true, 2000);
  EXPECT_GT(endings.onPoints, 0);
  EXPECT_GT(endings.knockouts, 0);
  EXPECT_GT(endings.stoppages, 0);
  EXPECT_GT(endings.overtimes, 0);
}

}  // namespace
}  // namespace pugnora::odds
