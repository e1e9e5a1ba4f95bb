#pragma once
// Loading the match once and fighting it many times over, on as many
// threads as asked. Each bout draws from its own generator state, derived
// from the run's seed and the bout's number, so the counts of a run depend
// only on the card, the data, the seed and the number of bouts.
#include <cstdint>
#include <functional>
#include <string>

#include "bout/bout.h"
#include "headless_platform.h"
#include "tally.h"

namespace pugnora::odds {

struct LoadedMatch {
  Bout snapshot;            // the bout as loaded, before its repertoire fill
  std::string filesDigest;  // of every file read, for MatchDigest
  std::string failure;      // why the host files could not be loaded; empty when they were
};

// Reads the host files and the card once with the plugin's own readers.
// The roster tables are dropped: the fight never reads them, and every bout
// starts from a copy of the snapshot.
LoadedMatch LoadMatchOnce(const HostFolders& folders);

struct RunSettings {
  HostFolders folders;
  std::uint64_t bouts = 10000;
  std::uint64_t firstBout = 1;  // the number of the first bout fought
  std::uint64_t seed = 0;
  unsigned threads = 1;
  bool acceptOvertime = false;
};

struct RunResult {
  Tally tally;
  unsigned threads = 0;  // threads that fought, at most one per bout
  double seconds = 0;
  // The lowest-numbered bout that failed and why; empty when none did.
  std::string failure;
};

// Called now and then from the calling thread with the bouts finished.
using Progress = std::function<void(std::uint64_t done, std::uint64_t total)>;

// Fights bouts firstBout to firstBout + bouts - 1 from the snapshot, so that
// runs of consecutive ranges fight between them the bouts of one run over
// all of them. A failing bout stops the run; the counts are then incomplete
// and only the failure matters.
RunResult FightBouts(const Bout& snapshot, const RunSettings& settings, const Progress& progress = {});

// Makes `work` the snapshot again. A bout fought from a copy of the snapshot
// differs from it only in what a fight writes: the settings (overtime adds
// a round), the running state, the favoured names and the ring positions'
// words, the per-round tables and totals, and of the two fighters their
// health, bonuses, bleeding, punches, injury and filled repertoire. Only
// these are put back, so that the names and word tables are not copied at
// every bout; any other bout is copied whole.
void StartFromSnapshot(const Bout& snapshot, Bout& work);

// One bout: bout number `number` of a run seeded with `seed`, fought on
// `work` (made the snapshot again first) and counted into `tally`. Returns
// the failure's cause, or empty.
std::string FightOneBout(const Bout& snapshot, Bout& work, HeadlessPlatform& platform, std::uint64_t seed,
                         std::uint64_t number, Tally& tally);

}  // namespace pugnora::odds
