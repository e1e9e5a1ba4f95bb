#include "simulation.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <limits>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "match/match_flow.h"
#include "match_digest.h"

namespace pugnora::odds {

namespace {

constexpr std::uint64_t kNoFailure = std::numeric_limits<std::uint64_t>::max();
constexpr auto kProgressInterval = std::chrono::milliseconds(100);

// Bouts are handed out in chunks: large enough that claiming one costs
// nothing next to fighting it, small enough that the threads finish
// together.
std::uint64_t ChunkSize(std::uint64_t bouts, unsigned threads) {
  return std::clamp<std::uint64_t>(bouts / (std::uint64_t{threads} * 16), 1, 1024);
}

// The work shared by the threads of one run.
struct SharedRun {
  SharedRun(const Bout& s, const RunSettings& r, std::uint64_t c)
      : snapshot(s), settings(r), chunk(c), nextBout(r.firstBout) {}

  const Bout& snapshot;
  const RunSettings& settings;
  std::uint64_t chunk;
  std::atomic<std::uint64_t> nextBout;
  std::atomic<std::uint64_t> done{0};
  std::atomic<unsigned> running{0};
  std::mutex finishedMutex;
  std::condition_variable finished;  // signalled when the last thread is done
  // The lowest bout number that failed so far. Bouts above it are not
  // fought, bouts below it still are, so the failure reported is the first
  // one in bout order whatever the threads' timing.
  std::atomic<std::uint64_t> firstFailure{kNoFailure};
  std::mutex failureMutex;
  std::string failureCause;

  void RecordFailure(std::uint64_t number, const std::string& cause) {
    std::lock_guard lock(failureMutex);
    if (number >= firstFailure.load()) return;
    firstFailure.store(number);
    failureCause = "bout " + std::to_string(number) + ": " + cause;
  }
};

// Counts into a tally of its own, handed over at the end, so that the
// threads share no counter while they fight.
void Worker(SharedRun& run, Tally& result) {
  HeadlessPlatform platform(run.settings.folders, run.settings.acceptOvertime);
  Bout work;
  Tally tally;
  const std::uint64_t last = run.settings.firstBout + run.settings.bouts - 1;
  for (;;) {
    const std::uint64_t first = run.nextBout.fetch_add(run.chunk);
    if (first > last || first > run.firstFailure.load()) break;
    const std::uint64_t end = std::min(last, first + run.chunk - 1);
    for (std::uint64_t n = first; n <= end && n < run.firstFailure.load(); ++n) {
      const std::string failure = FightOneBout(run.snapshot, work, platform, run.settings.seed, n, tally);
      if (!failure.empty()) run.RecordFailure(n, failure);
    }
    run.done.fetch_add(end - first + 1, std::memory_order_relaxed);
  }
  result = std::move(tally);
  std::lock_guard lock(run.finishedMutex);
  if (run.running.fetch_sub(1) == 1) run.finished.notify_all();
}

}  // namespace

LoadedMatch LoadMatchOnce(const HostFolders& folders) {
  DigestingPlatform platform(folders);
  LoadedMatch loaded;
  Bout& b = loaded.snapshot;
  b.platform = &platform;
  try {
    LoadMatch(b);
  } catch (const ProgramEnd& end) {
    loaded.failure = end.cause.empty() ? "the host files could not be loaded" : end.cause;
  }
  b.platform = nullptr;
  loaded.filesDigest = platform.FilesDigest();
  b.rosterName = {};
  b.rosterOffset = {};
  b.moveOffset = {};
  b.managerOffset = {};
  return loaded;
}

// A bout of the snapshot's load (the same move names' table) with round
// tables as large has its texts already: its names and word tables, which
// only a load and the round count make.
void StartFromSnapshot(const Bout& snapshot, Bout& work) {
  if (work.moveTexts == nullptr || work.moveTexts != snapshot.moveTexts ||
      work.roundOrdinal.size() != snapshot.roundOrdinal.size()) {
    work = snapshot;  // assignment keeps the buffers of the last bout
    return;
  }
  const Bout& s = snapshot;
  Bout& w = work;
  w.platform = s.platform;
  w.roundMinutes = s.roundMinutes;
  w.roundCount = s.roundCount;
  w.knockdownLimit = s.knockdownLimit;
  w.knockdownLimitOn = s.knockdownLimitOn;
  w.savedByBell = s.savedByBell;
  w.round = s.round;
  w.roundLength = s.roundLength;
  w.clock = s.clock;
  w.attacker = s.attacker;
  w.ringPosition = s.ringPosition;
  w.exchangesSinceMove = s.exchangesSinceMove;
  w.count = s.count;
  w.bellDuringCount = s.bellDuringCount;
  w.finishKind = s.finishKind;
  w.winner = s.winner;
  w.overtime = s.overtime;
  w.overtimeOffered = s.overtimeOffered;
  w.fastMode = s.fastMode;
  w.pauseLength = s.pauseLength;
  w.lastKey = s.lastKey;
  w.favoredNameA = s.favoredNameA;
  w.favoredNameB = s.favoredNameB;
  w.positionText = s.positionText;
  w.roundPoints = s.roundPoints;
  w.knockdowns = s.knockdowns;
  w.pointsTotal = s.pointsTotal;
  w.knockdownTotal = s.knockdownTotal;
  for (std::size_t i = 1; i < w.fighter.size(); ++i) {
    const Fighter& from = s.fighter[i];
    Fighter& to = w.fighter[i];
    to.health = from.health;
    to.healthMax = from.healthMax;
    to.strikeBonus = from.strikeBonus;
    to.powerBonus = from.powerBonus;
    to.grappleBonus = from.grappleBonus;
    to.cutLevel = from.cutLevel;
    to.punchesLanded = from.punchesLanded;
    to.moveName = from.moveName;
    to.moveValue = from.moveValue;
    to.punchesInBout = from.punchesInBout;
    to.cardsOut = from.cardsOut;
  }
}

std::string FightOneBout(const Bout& snapshot, Bout& work, HeadlessPlatform& platform, std::uint64_t seed,
                         std::uint64_t number, Tally& tally) {
  StartFromSnapshot(snapshot, work);
  work.platform = &platform;
  platform.StartBout(work, BoutSeed(seed, number));
  try {
    RunLoadedMatch(work);
  } catch (const ProgramEnd& end) {
    if (end.status != 0) return end.cause.empty() ? "the fight failed" : end.cause;
  } catch (const std::exception& e) {
    return e.what();
  }
  return CountBout(work, number, tally);
}

RunResult FightBouts(const Bout& snapshot, const RunSettings& settings, const Progress& progress) {
  RunResult result;
  if (settings.bouts == 0) return result;
  result.threads = static_cast<unsigned>(std::clamp<std::uint64_t>(settings.threads, 1, settings.bouts));
  SharedRun run(snapshot, settings, ChunkSize(settings.bouts, result.threads));
  std::vector<Tally> tallies(result.threads);
  std::vector<std::thread> threads;
  threads.reserve(result.threads);

  const auto start = std::chrono::steady_clock::now();
  run.running.store(result.threads);
  for (unsigned t = 0; t < result.threads; ++t) threads.emplace_back(Worker, std::ref(run), std::ref(tallies[t]));
  if (progress) {
    std::unique_lock lock(run.finishedMutex);
    while (!run.finished.wait_for(lock, kProgressInterval, [&run] { return run.running.load() == 0; })) {
      progress(run.done.load(std::memory_order_relaxed), settings.bouts);
    }
    progress(run.done.load(), settings.bouts);
  }
  for (std::thread& thread : threads) thread.join();
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  for (const Tally& tally : tallies) result.tally.Merge(tally);
  result.failure = run.failureCause;
  return result;
}

}  // namespace pugnora::odds
