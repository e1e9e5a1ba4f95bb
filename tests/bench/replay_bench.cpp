// What keeping a bout costs: its replay and transcript for a bout of twelve
// one-minute rounds, made as the bout is fought and written at its end.
// All of it must stay far below anything a person could notice at the end
// of a bout, well under a millisecond but for the disk's own sync.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "hostdata/match_card.h"
#include "match/match_flow.h"
#include "os/host_folders.h"
#include "os/whole_file.h"
#include "replay/recorded_run.h"
#include "replay/replay_file.h"
#include "replay/unattended.h"
#include "results/results.h"

namespace pugnora {
namespace {

// The example card and ZEB's files, read from the examples folder.
class ExampleFiles : public UnattendedPlatform {
 public:
  ExampleFiles() : UnattendedPlatform(false) {}
  FileRead ReadFile(FileArea area, std::string_view name) override {
    return ReadFromFolders(Folders(), area, name);
  }
  static HostFolders Folders() {
    return {PUGNORA_EXAMPLES_DIR "/plugin/card.cnf", PUGNORA_EXAMPLES_DIR "/data"};
  }
};

// The example match made a twelve-round bout of one-minute rounds, between
// fighters hard enough to go the distance, and the first seed whose bout
// does.
struct TwelveRounds {
  Bout loaded;
  std::string card;
  std::uint64_t seed = 0;
  RecordedBout recorded;

  TwelveRounds() {
    ExampleFiles files;
    loaded.platform = &files;
    LoadMatch(loaded);
    card = *files.ReadFile(FileArea::Plugin, kCardFile);
    loaded.roundMinutes = 1;
    loaded.roundCount = 12;
    SizeRoundTables(loaded);
    for (int i = 1; i <= 2; ++i) {
      loaded.fighter[i].enduranceRating = 1900;
      loaded.fighter[i].toughnessRating = 450;
    }
    loaded.platform = nullptr;
    for (seed = 1; seed <= 5000; ++seed) {
      recorded = FightRecordedBout(loaded, card, seed, false);
      if (recorded.failure.empty() && recorded.bout.finishKind == 0) return;
    }
    throw std::runtime_error("no seed up to 5000 goes twelve rounds");
  }
};

const TwelveRounds& Bout12() {
  static const TwelveRounds bout;
  return bout;
}

// The bout on a screen that draws, with no records kept: the base the next
// one is measured against.
void BM_FightTwelveRounds(benchmark::State& state) {
  const TwelveRounds& t = Bout12();
  for (auto _ : state) {
    Bout b = t.loaded;
    UnattendedPlatform platform(false);
    platform.StartBout(b, t.seed);
    b.platform = &platform;
    RunLoadedMatch(b);
    benchmark::DoNotOptimize(b.winner);
  }
}
BENCHMARK(BM_FightTwelveRounds)->Unit(benchmark::kMicrosecond);

// The same bout keeping every key and its text, with the replay made at
// its end.
void BM_FightTwelveRoundsKeepingItsRecords(benchmark::State& state) {
  const TwelveRounds& t = Bout12();
  for (auto _ : state) {
    RecordedBout recorded = FightRecordedBout(t.loaded, t.card, t.seed, false);
    benchmark::DoNotOptimize(recorded.replay.data());
  }
  state.counters["replay_bytes"] = static_cast<double>(t.recorded.replay.size());
  state.counters["transcript_bytes"] = static_cast<double>(t.recorded.transcript.size());
}
BENCHMARK(BM_FightTwelveRoundsKeepingItsRecords)->Unit(benchmark::kMicrosecond);

void BM_ReplayText(benchmark::State& state) {
  const TwelveRounds& t = Bout12();
  Replay replay;
  if (ReadReplay(t.recorded.replay, replay)) throw std::runtime_error("the bout's replay does not read back");
  for (auto _ : state) {
    std::string text = ReplayText(t.loaded, t.card, t.seed, replay.keys);
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_ReplayText)->Unit(benchmark::kMicrosecond);

// Both files written whole in a folder of their own, each synced to the
// disk before it takes its name.
void BM_WriteReplayAndTranscript(benchmark::State& state) {
  const TwelveRounds& t = Bout12();
  std::string folder = (std::filesystem::temp_directory_path() / "pugnora-bench-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder");
  WholeFileWriter writer;
  for (auto _ : state) {
    if (writer.Write({folder + "/", kReplayFile}, t.recorded.replay) ||
        writer.Write({folder + "/", kTranscriptFile}, t.recorded.transcript)) {
      state.SkipWithError("a file could not be written");
      break;
    }
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WriteReplayAndTranscript)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pugnora
