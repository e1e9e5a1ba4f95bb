// The tool's runs against the plugin's rules: reproducible for any number
// of threads, and with the outcomes the rules make certain or known.
#include "simulation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "host_folder.h"
#include "match/match_flow.h"
#include "match_digest.h"
#include "report.h"
#include "tool_run.h"

namespace pugnora::odds {
namespace {

using testing::Card;
using testing::GenericFighter;
using testing::HostFolder;

Bout Load(const HostFolder& folder) {
  LoadedMatch loaded = LoadMatchOnce(folder.Folders());
  EXPECT_EQ(loaded.failure, "");
  return loaded.snapshot;
}

RunResult Fight(const HostFolder& folder, std::uint64_t bouts, std::uint64_t seed, unsigned threads,
                bool acceptOvertime = false) {
  RunSettings settings;
  settings.folders = folder.Folders();
  settings.bouts = bouts;
  settings.seed = seed;
  settings.threads = threads;
  settings.acceptOvertime = acceptOvertime;
  RunResult result = FightBouts(Load(folder), settings);
  EXPECT_EQ(result.failure, "");
  EXPECT_EQ(result.tally.bouts, bouts);
  return result;
}

// The JSON of a run without the figures that depend on the machine.
nlohmann::json CountsJson(const RunResult& result) {
  Report report;
  report.tally = result.tally;
  std::ostringstream out;
  WriteJson(out, report);
  return testing::Counts(nlohmann::json::parse(out.str()));
}

// Far more than chance allows: `sigmas` standard deviations of a count of
// `n` trials with chance `p`.
double Tolerance(double n, double p, double sigmas = 6) { return sigmas * std::sqrt(n * p * (1 - p)); }

TEST(Reproducibility, OneAndFourThreadsGiveTheSameCounts) {
  HostFolder folder;
  const RunResult one = Fight(folder, 3000, 77, 1);
  const RunResult four = Fight(folder, 3000, 77, 4);
  EXPECT_EQ(four.threads, 4u);
  EXPECT_EQ(CountsJson(one), CountsJson(four));
  EXPECT_TRUE(one.tally == four.tally);
}

TEST(Reproducibility, TheSeedDecides) {
  HostFolder folder;
  EXPECT_TRUE(Fight(folder, 500, 1, 2).tally == Fight(folder, 500, 1, 3).tally);
  EXPECT_FALSE(Fight(folder, 500, 1, 2).tally == Fight(folder, 500, 2, 2).tally);
}

// Bout n fights the same whatever was fought on the reused bout before it,
// and the snapshot keeps its repertoires unfilled for the next bout.
TEST(Reproducibility, EachBoutStartsAfreshFromTheSnapshot) {
  HostFolder folder;
  const Bout snapshot = Load(folder);
  HeadlessPlatform platform(folder.Folders(), false);
  Bout work;
  Tally alone;
  ASSERT_EQ(FightOneBout(snapshot, work, platform, 5, 42, alone), "");
  Tally after;
  for (std::uint64_t n : {7, 8, 9}) ASSERT_EQ(FightOneBout(snapshot, work, platform, 5, n, after), "");
  Tally again;
  ASSERT_EQ(FightOneBout(snapshot, work, platform, 5, 42, again), "");
  EXPECT_TRUE(alone == again);
  EXPECT_EQ(snapshot.fighter[2].moveName[2], "");  // a slot the fill gives a generic move
  EXPECT_NE(work.fighter[2].moveName[2], "");
  EXPECT_TRUE(snapshot.rosterName.empty());
}

// A bout changes the record it is fought on, and making it the snapshot
// again leaves no field of it changed, on a card whose bouts go through
// every rule: whatever the last bout did, the next starts afresh.
TEST(Reproducibility, ABoutMadeTheSnapshotAgainIsTheSnapshot) {
  const testing::EveryRuleMatch match;
  HostFolder folder(match.card, match.data);
  for (bool acceptOvertime : {false, true}) {
    const Bout snapshot = Load(folder);
    HeadlessPlatform platform(folder.Folders(), acceptOvertime);
    Bout work;
    for (std::uint64_t n = 1; n <= 500; ++n) {
      Tally ignored;
      ASSERT_EQ(FightOneBout(snapshot, work, platform, 31, n, ignored), "");
      ASSERT_FALSE(work == snapshot) << n;
      StartFromSnapshot(snapshot, work);
      ASSERT_TRUE(work == snapshot) << "bout " << n;
    }
  }
}

// A bout fought from the snapshot ends exactly as a whole run of the plugin
// that loads the card itself and draws from the same generator state.
TEST(Reproducibility, ABoutFromTheSnapshotIsAWholeRunOfThePlugin) {
  HostFolder folder;
  const Bout snapshot = Load(folder);
  HeadlessPlatform platform(folder.Folders(), false);
  Bout work;
  for (std::uint64_t n = 1; n <= 30; ++n) {
    Tally ignored;
    ASSERT_EQ(FightOneBout(snapshot, work, platform, 21, n, ignored), "");
    Bout run;
    run.platform = &platform;
    platform.StartBout(run, BoutSeed(21, n));
    try {
      RunMatch(run);
    } catch (const ProgramEnd& end) {
      ASSERT_EQ(end.status, 0) << end.cause;
    }
    EXPECT_EQ(run.winner, work.winner) << n;
    EXPECT_EQ(run.finishKind, work.finishKind) << n;
    EXPECT_EQ(run.round, work.round) << n;
    EXPECT_EQ(run.clock, work.clock) << n;
    for (int i = 1; i <= 2; ++i) {
      EXPECT_EQ(run.fighter[i].health, work.fighter[i].health) << n;
      EXPECT_EQ(run.fighter[i].punchesInBout, work.fighter[i].punchesInBout) << n;
      EXPECT_EQ(run.fighter[i].cardsOut, work.fighter[i].cardsOut) << n;
    }
  }
}

TEST(Tally, TheCountsAddUp) {
  HostFolder folder;
  const Tally t = Fight(folder, 2000, 3, 2).tally;
  std::uint64_t wins = 0;
  for (const FighterTally& f : t.fighter) {
    EXPECT_EQ(f.byPoints + f.byKnockout + f.byTechnicalKnockout, f.wins);
    wins += f.wins;
  }
  EXPECT_EQ(wins + t.draws, t.bouts);
  std::uint64_t ended = 0;
  std::uint64_t rounds = 0;
  for (std::size_t r = 0; r < t.endRound.size(); ++r) {
    ended += t.endRound[r];
    rounds += r * t.endRound[r];
  }
  EXPECT_EQ(ended, t.bouts);
  EXPECT_EQ(rounds, t.roundsFought);
  EXPECT_EQ(t.overtimes, 0u);  // declined
  EXPECT_EQ(t.endRound.size(), 4u);  // a three-round card
}

// The first bout of each ending, which each thread of a run keeps for its
// own bouts, is the one a scan of the bouts in order finds.
TEST(Tally, FirstBoutsAreThoseOfAScanInOrder) {
  Card card;
  card.f1.name = "Tarquel";  // knockouts, without a knockdown limit
  card.settings = "0.5@@3@@0@@n@@";
  HostFolder folder(card);
  const Bout snapshot = Load(folder);
  HeadlessPlatform platform(folder.Folders(), true);
  Bout work;
  FirstBouts scanned;
  const std::uint64_t bouts = 3000;
  for (std::uint64_t n = 1; n <= bouts; ++n) {
    Tally one;
    ASSERT_EQ(FightOneBout(snapshot, work, platform, 23, n, one), "");
    std::uint64_t* way = &scanned.draw;
    for (std::size_t i = 0; i < 2; ++i) {
      const FighterTally& f = one.fighter[i];
      if (f.wins == 0) continue;
      way = &scanned.win[i][f.byPoints == 1 ? 0 : f.byKnockout == 1 ? 1 : 2];
    }
    if (*way == 0) *way = n;
  }
  const RunResult run = Fight(folder, bouts, 23, 4, true);
  EXPECT_TRUE(run.tally.firstBouts == scanned);
  for (const std::uint64_t first : scanned.win[0]) EXPECT_NE(first, 0u);
  EXPECT_NE(scanned.draw, 0u);
}

// The winner is injured one time in five, the loser and both fighters of a
// draw one time in three.
TEST(Statistics, InjuryChancesFollowTheOutcome) {
  HostFolder folder;
  const std::uint64_t n = 20000;
  const Tally t = Fight(folder, n, 11, 4).tally;
  for (const FighterTally& f : t.fighter) {
    const double expected = static_cast<double>(f.wins) / 5 + static_cast<double>(n - f.wins) / 3;
    EXPECT_NEAR(static_cast<double>(f.injured), expected, Tolerance(static_cast<double>(n), 0.3));
  }
}

// The mean of the injury table's cards out, each first roll equally likely:
// (6.5 + 2.66 + 2.5 + 3.5 + 6.5 + 2) / 6.
TEST(Statistics, MeanCardsOutPerInjuryFollowsTheInjuryTable) {
  HostFolder folder;
  const Tally t = Fight(folder, 20000, 12, 4).tally;
  const double injuries = static_cast<double>(t.fighter[0].injured + t.fighter[1].injured);
  const double cards = static_cast<double>(t.fighter[0].cardsOut + t.fighter[1].cardsOut);
  EXPECT_NEAR(cards / injuries, 23.66 / 6, 0.25);
}

// With no round on the card nothing is fought: every bout is a points draw,
// each fighter is injured one time in three.
Card NoRoundCard() {
  Card card;
  card.settings = "1@@0@@3@@n@@";
  return card;
}

TEST(Statistics, ACardWithoutRoundsIsAlwaysADraw) {
  HostFolder folder(NoRoundCard());
  const std::uint64_t n = 6000;
  const RunResult result = Fight(folder, n, 13, 2);
  const Tally& t = result.tally;
  EXPECT_EQ(CountsJson(result)["endRound"], nlohmann::json({{"0", 6000}})) << CountsJson(result);
  EXPECT_EQ(t.draws, n);
  EXPECT_EQ(t.roundsFought, 0u);
  ASSERT_EQ(t.endRound.size(), 1u);
  EXPECT_EQ(t.endRound[0], n);
  for (const FighterTally& f : t.fighter) {
    EXPECT_EQ(f.wins, 0u);
    EXPECT_NEAR(static_cast<double>(f.injured), static_cast<double>(n) / 3, Tolerance(static_cast<double>(n), 1.0 / 3));
  }
}

TEST(Statistics, AcceptedOvertimeFightsOneMoreRoundAfterEveryDraw) {
  HostFolder folder(NoRoundCard());
  const std::uint64_t n = 500;
  const Tally t = Fight(folder, n, 14, 2, true).tally;
  EXPECT_EQ(t.overtimes, n);
  EXPECT_EQ(t.roundsFought, n);
  ASSERT_EQ(t.endRound.size(), 2u);
  EXPECT_EQ(t.endRound[1], n);
}

// Up to the closing wait both answers fight the same bout, so the bouts
// that go to overtime when it is accepted are those drawn when it is not.
TEST(Statistics, OvertimeIsFoughtExactlyWhenTheDeclinedRunDraws) {
  HostFolder folder;
  const Tally declined = Fight(folder, 3000, 15, 2, false).tally;
  const Tally accepted = Fight(folder, 3000, 15, 2, true).tally;
  ASSERT_GT(declined.draws, 0u);
  EXPECT_EQ(accepted.overtimes, declined.draws);
  EXPECT_LE(accepted.draws, accepted.overtimes);
  EXPECT_EQ(accepted.roundsFought, declined.roundsFought + declined.draws);
}

// Generic moves of value 10 without a power bonus never do the damage that
// rocks, and health of a million points never falls below the 5 % that lets
// a weak blow rock: nobody is rocked, so nobody goes down or is knocked out.
Card UnrockableCard(const std::string& name1) {
  Card card;
  card.f1 = GenericFighter(name1, "0", "1999");
  card.f2 = GenericFighter("Bravo", "0", "1999");
  return card;
}

TEST(Statistics, FightersWhoCanNeverBeRockedAreNeverKnockedOut) {
  HostFolder folder(UnrockableCard("Alpha"));
  const Tally t = Fight(folder, 3000, 16, 4).tally;
  for (const FighterTally& f : t.fighter) {
    EXPECT_EQ(f.byKnockout, 0u);
    EXPECT_EQ(f.knockdowns, 0u);
    EXPECT_GT(f.punchesLanded, 0u);
  }
}

// The same card with fighter 1 named Tarquel: his blows rock one time in
// three, so he scores knockdowns and his opponent still scores none.
TEST(Statistics, TarquelRocksWhereNobodyElseCan) {
  HostFolder folder(UnrockableCard("Tarquel"));
  const Tally t = Fight(folder, 1000, 17, 4).tally;
  EXPECT_GT(t.fighter[0].knockdowns, 0u);
  EXPECT_EQ(t.fighter[1].knockdowns, 0u);
  EXPECT_EQ(t.fighter[1].byKnockout, 0u);
}

TEST(FightBouts, ReportsProgressUpToTheLastBout) {
  HostFolder folder;
  RunSettings settings;
  settings.folders = folder.Folders();
  settings.bouts = 400;
  settings.threads = 2;
  std::vector<std::uint64_t> seen;
  const RunResult result =
      FightBouts(Load(folder), settings, [&seen](std::uint64_t done, std::uint64_t total) {
        EXPECT_EQ(total, 400u);
        seen.push_back(done);
      });
  EXPECT_EQ(result.failure, "");
  ASSERT_FALSE(seen.empty());
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_EQ(seen.back(), 400u);
}

TEST(FightBouts, MoreThreadsThanBoutsFightOnePerBout) {
  HostFolder folder;
  const RunResult result = Fight(folder, 3, 18, 8);
  EXPECT_EQ(result.threads, 3u);
}

}  // namespace
}  // namespace pugnora::odds

namespace pugnora::odds {
namespace {

// Bout numbers are those of the whole run: two consecutive ranges fight the
// bouts of the one run over both.
TEST(FightBouts, ConsecutiveRangesFightTheBoutsOfOneRun) {
  HostFolder folder;
  const Bout snapshot = Load(folder);
  RunSettings settings;
  settings.folders = folder.Folders();
  settings.seed = 19;
  settings.threads = 3;
  settings.bouts = 900;
  const Tally whole = FightBouts(snapshot, settings).tally;
  settings.bouts = 350;
  Tally shards = FightBouts(snapshot, settings).tally;
  settings.firstBout = 351;
  settings.bouts = 550;
  const RunResult later = FightBouts(snapshot, settings);
  EXPECT_EQ(later.failure, "");
  EXPECT_EQ(later.tally.bouts, 550u);
  shards.Merge(later.tally);
  EXPECT_TRUE(shards == whole);
}

// The failure named is still the first in bout order, by its number in the
// whole run.
TEST(FightBouts, ARangesFailureNamesItsBoutNumber) {
  testing::Card card;
  card.f2.toughness = "500";
  HostFolder folder(card);
  RunSettings settings;
  settings.folders = folder.Folders();
  settings.firstBout = 77;
  settings.bouts = 20;
  settings.threads = 4;
  EXPECT_EQ(FightBouts(Load(folder), settings).failure.rfind("bout 77: ", 0), 0u);
}

TEST(MatchDigest, NamesTheBytesReadAndTheSettings) {
  HostFolder folder;
  HostFolder copy;
  const LoadedMatch loaded = LoadMatchOnce(folder.Folders());
  ASSERT_EQ(loaded.failure, "");
  EXPECT_EQ(loaded.filesDigest.size(), 32u);
  EXPECT_EQ(loaded.filesDigest.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(LoadMatchOnce(copy.Folders()).filesDigest, loaded.filesDigest);  // another folder, the same bytes

  // A file the load does not read changes nothing.
  std::ofstream(folder.Root() / "data" / "notes.txt") << "not read";
  EXPECT_EQ(LoadMatchOnce(folder.Folders()).filesDigest, loaded.filesDigest);

  testing::HostData data;
  data.moves[0].value = "21";
  EXPECT_NE(LoadMatchOnce(HostFolder({}, data).Folders()).filesDigest, loaded.filesDigest);
  testing::Card card;
  card.referee = "Ref Ryan";
  EXPECT_NE(LoadMatchOnce(HostFolder(card).Folders()).filesDigest, loaded.filesDigest);

  const std::string match = MatchDigest(loaded.filesDigest, loaded.snapshot);
  EXPECT_EQ(match.size(), 32u);
  EXPECT_NE(match, loaded.filesDigest);
  Bout fourRounds = loaded.snapshot;
  fourRounds.roundCount = 4;
  EXPECT_NE(MatchDigest(loaded.filesDigest, fourRounds), match);
  Bout noLimit = loaded.snapshot;
  noLimit.knockdownLimitOn = 0;
  EXPECT_NE(MatchDigest(loaded.filesDigest, noLimit), match);
}

}  // namespace
}  // namespace pugnora::odds
