// How long the host's roster takes to load: the counts, the four tables, the
// wrestlers' names by direct positioning, and the move and manager indexes;
// then the card's look-up of both fighters in that roster. A host roster of
// 100,000 wrestlers must load well under a second.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_platform.h"
#include "bout/bout.h"
#include "hostdata/match_card.h"
#include "hostdata/roster.h"

namespace pugnora {
namespace {

std::string CrLf(const std::string& line) { return line + "\r\n"; }

// A roster of `count` records of 70 lines each, with its index, and small
// move and manager files.
void WriteHostData(BenchPlatform& p, int count) {
  std::string roster = CrLf(std::to_string(count));
  std::string index;
  for (int j = 1; j <= count; ++j) {
    index += CrLf(std::to_string(roster.size()));
    roster += CrLf("Wrestler Number " + std::to_string(j));
    for (int line = 2; line <= 66; ++line) roster += CrLf(std::to_string(line % 97));
    roster += CrLf(std::to_string(180 + j % 120));
    roster += CrLf("0") + CrLf("0") + CrLf("0");
  }
  p.dataFiles["wrestlrs.dat"] = std::move(roster);
  p.dataFiles["wrestlrs.idx"] = std::move(index);
  p.dataFiles["zeb.inf"] = CrLf("7") + CrLf("1") + CrLf("1");
  p.dataFiles["moves.dat"] = CrLf("a jab") + CrLf("20");
  p.dataFiles["moves.idx"] = CrLf("0");
  p.dataFiles["managers.dat"] = CrLf("A Manager");
  p.dataFiles["managers.idx"] = CrLf("0");
}

void BM_LoadRoster(benchmark::State& state) {
  BenchPlatform platform;
  WriteHostData(platform, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    Bout b;
    b.platform = &platform;
    SizeRosterTables(b);
    LoadRosterIndexes(b);
    benchmark::DoNotOptimize(b.rosterName.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadRoster)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The card's fighters are looked up by name in every roster record.
std::string Card(int count) {
  std::string card = CrLf("1");
  for (const std::string& name : {std::string("Wrestler Number 7"), "Wrestler Number " + std::to_string(count)}) {
    card += CrLf(name) + CrLf("");
    card += CrLf("1");
    for (int slot = 2; slot <= 50; ++slot) card += CrLf("0");
    for (int line = 53; line <= 91; ++line) card += CrLf("0");
  }
  card += CrLf("Ref");
  for (int line = 185; line <= 220; ++line) card += CrLf("0");
  return card + CrLf("1@@3@@3@@n@@");
}

void BM_LoadMatchCard(benchmark::State& state) {
  BenchPlatform platform;
  const int count = static_cast<int>(state.range(0));
  WriteHostData(platform, count);
  platform.pluginFiles["card.cnf"] = Card(count);
  Bout loaded;
  loaded.platform = &platform;
  SizeRosterTables(loaded);
  LoadRosterIndexes(loaded);
  for (auto _ : state) {
    Bout b = loaded;
    benchmark::DoNotOptimize(LoadMatchCard(b));
  }
}
BENCHMARK(BM_LoadMatchCard)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pugnora
