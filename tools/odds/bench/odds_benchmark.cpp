// Bouts per second of the odds tool on the sample card in examples/: one
// bout at a time on one thread, and whole runs on several threads to show
// how the work scales (the bouts per second of each thread stay about
// those of one thread alone while there are cores for them; the header
// names the cores).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <stdexcept>

#include "simulation.h"

namespace pugnora::odds {
namespace {

const HostFolders kSample = {PUGNORA_EXAMPLES_DIR "/plugin/card.cnf", PUGNORA_EXAMPLES_DIR "/data"};

const Bout& SampleSnapshot() {
  static const LoadedMatch loaded = LoadMatchOnce(kSample);
  if (!loaded.failure.empty()) throw std::runtime_error(loaded.failure);
  return loaded.snapshot;
}

void FightOneBoutOnOneThread(benchmark::State& state) {
  const Bout& snapshot = SampleSnapshot();
  HeadlessPlatform platform(kSample, false);
  Bout work;
  Tally tally;
  std::uint64_t number = 0;
  for (auto _ : state) {
    const std::string failure = FightOneBout(snapshot, work, platform, 1, ++number, tally);
    if (!failure.empty()) state.SkipWithError(failure.c_str());
  }
  state.counters["bouts/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["rounds/bout"] =
      static_cast<double>(tally.roundsFought) / static_cast<double>(std::max<std::uint64_t>(tally.bouts, 1));
}
BENCHMARK(FightOneBoutOnOneThread);

void FightBoutsOnThreads(benchmark::State& state) {
  const Bout& snapshot = SampleSnapshot();
  RunSettings settings;
  settings.folders = kSample;
  settings.bouts = 200000;
  settings.seed = 1;
  settings.threads = static_cast<unsigned>(state.range(0));
  for (auto _ : state) {
    const RunResult result = FightBouts(snapshot, settings);
    if (!result.failure.empty()) state.SkipWithError(result.failure.c_str());
  }
  const double bouts = static_cast<double>(state.iterations()) * static_cast<double>(settings.bouts);
  state.counters["bouts/s"] = benchmark::Counter(bouts, benchmark::Counter::kIsRate);
  state.counters["bouts/s/thread"] = benchmark::Counter(bouts / static_cast<double>(settings.threads),
                                                        benchmark::Counter::kIsRate);
}
BENCHMARK(FightBoutsOnThreads)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace pugnora::odds

BENCHMARK_MAIN();
