// Roll from a generator's draw scales its 24 bits by n / 2^24 in a single
// product. Here, once and whole, the check that this is the roll of the
// draw's fraction for every one of the 2^24 fractions and every n from 1 to
// 1000 (about half a minute; the unit tests check a part of it at every
// run), and what a roll of the bits costs.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bout/bout.h"

namespace pugnora {
namespace {

constexpr std::uint32_t kDraws = 1u << 24;

// The rolls of every fraction for every n from 1 to 1000 that differ from
// the rolls of their bits: none.
void BM_RollOfEveryFractionForEveryNToAThousand(benchmark::State& state) {
  std::uint64_t unlike = 0;
  for (auto _ : state) {
    for (int whole = 1; whole <= 1000; ++whole) {
      const float n = static_cast<float>(whole);
      for (std::uint32_t bits = 0; bits < kDraws; ++bits) {
        const float fraction = static_cast<float>(bits) * RandomGenerator::kFractionScale;
        unlike += RollOfBits(bits, n) == RollOfFraction(fraction, n) ? 0 : 1;
      }
    }
  }
  state.counters["unlike"] = static_cast<double>(unlike);
  if (unlike != 0) state.SkipWithError("a roll of the bits is not the roll of their fraction");
}
BENCHMARK(BM_RollOfEveryFractionForEveryNToAThousand)->Iterations(1)->Unit(benchmark::kSecond);

void BM_RollOfBits(benchmark::State& state) {
  RandomGenerator generator(1);
  for (auto _ : state) benchmark::DoNotOptimize(RollOfBits(generator.NextBits(), 100));
}
BENCHMARK(BM_RollOfBits);

}  // namespace
}  // namespace pugnora
