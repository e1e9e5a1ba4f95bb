// Bouts per second of the odds tool: one bout at a time on one thread, and
// whole runs on several threads to show how the work scales.
#include <benchmark/benchmark.h>

#include "../tests/host_folder.h"
#include "simulation.h"

namespace pugnora::odds {
namespace {

// The sample card: three one-minute rounds between the fixture's two
// fighters, their repertoires filled with generic moves.
const Bout& SampleSnapshot() {
  static const testing::HostFolder folder;
  static const LoadedMatch loaded = LoadMatchOnce(folder.Folders());
  if (!loaded.failure.empty()) throw std::runtime_error(loaded.failure);
  return loaded.snapshot;
}

void FightOneBoutOnOneThread(benchmark::State& state) {
  const Bout& snapshot = SampleSnapshot();
  HeadlessPlatform platform({}, false);
  Bout work;
  Tally tally;
  std::uint64_t number = 0;
  for (auto _ : state) {
    const std::string failure = FightOneBout(snapshot, work, platform, 1, ++number, tally);
    if (!failure.empty()) state.SkipWithError(failure.c_str());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
  state.counters["rounds/bout"] =
      static_cast<double>(tally.roundsFought) / static_cast<double>(std::max<std::uint64_t>(tally.bouts, 1));
}
BENCHMARK(FightOneBoutOnOneThread);

void FightBoutsOnThreads(benchmark::State& state) {
  const Bout& snapshot = SampleSnapshot();
  RunSettings settings;
  settings.bouts = 200000;
  settings.seed = 1;
  settings.threads = static_cast<unsigned>(state.range(0));
  for (auto _ : state) {
    const RunResult result = FightBouts(snapshot, settings);
    if (!result.failure.empty()) state.SkipWithError(result.failure.c_str());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * settings.bouts));
}
BENCHMARK(FightBoutsOnThreads)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace pugnora::odds

BENCHMARK_MAIN();
