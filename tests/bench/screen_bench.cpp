// How long one redraw of the status area takes, which every line of the
// play-by-play makes: early in a bout, and after thousands of rounds, whose
// points lie beyond the screen's edge and must cost nothing.
#include <benchmark/benchmark.h>

#include "bench_platform.h"
#include "bout/bout.h"
#include "screen/screen.h"

namespace pugnora {
namespace {

void BM_StatusBarInRound(benchmark::State& state) {
  BenchPlatform platform(true);
  Bout b;
  b.platform = &platform;
  b.roundCount = 9998;
  SizeRoundTables(b);
  for (int i = 1; i <= 2; ++i) b.fighter[i].health = b.fighter[i].healthMax = 500;
  b.fighter[1].name = "Alpha";
  b.fighter[2].name = "Bravo";
  b.roundLength = 180;
  b.round = static_cast<float>(state.range(0));
  for (auto _ : state) {
    DrawStatusBar(b);
    benchmark::DoNotOptimize(platform.screen.CharAt(2, 80));
  }
}
BENCHMARK(BM_StatusBarInRound)->Arg(2)->Arg(15)->Arg(9999);

}  // namespace
}  // namespace pugnora
