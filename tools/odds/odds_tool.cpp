#include "odds_tool.h"

#include <thread>

#include "options.h"
#include "platform/random_source.h"
#include "report.h"
#include "simulation.h"

namespace pugnora::odds {

namespace {

constexpr const char* kProgram = "pugnora-odds: ";
constexpr std::uint64_t kBarWidth = 40;
// A clock seed is kept to 53 bits, so that JSON readers that hold numbers as
// doubles read it back exactly.
constexpr std::uint64_t kClockSeedMask = (std::uint64_t{1} << 53) - 1;

unsigned DefaultThreads() {
  const unsigned cores = std::thread::hardware_concurrency();
  return cores == 0 ? 1 : cores;
}

}  // namespace

std::string ProgressLine(std::uint64_t done, std::uint64_t total) {
  const std::uint64_t filled = total == 0 ? kBarWidth : done * kBarWidth / total;
  const std::uint64_t percent = total == 0 ? 100 : done * 100 / total;
  return "\r[" + std::string(filled, '#') + std::string(kBarWidth - filled, ' ') + "] " + std::to_string(percent) +
         "% " + std::to_string(done) + "/" + std::to_string(total) + " bouts";
}

int RunOddsTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool showProgress) {
  const ParsedOptions parsed = ParseOptions(args);
  if (!parsed.error.empty()) {
    err << kProgram << parsed.error << " (see --help)\n";
    return kExitOptions;
  }
  const Options& options = parsed.options;
  if (options.flags.help) {
    out << HelpText();
    return kExitOk;
  }
  if (options.flags.version) {
    out << VersionLine("pugnora-odds") << '\n';
    return kExitOk;
  }

  const LoadedMatch loaded = LoadMatchOnce(options.folders);
  if (!loaded.failure.empty()) {
    err << kProgram << loaded.failure << " (card " << options.folders.cardPath << ", data "
        << options.folders.dataDir << ")\n";
    return kExitHostData;
  }

  RunSettings settings;
  settings.folders = options.folders;
  settings.bouts = options.bouts;
  settings.seed = options.seedGiven ? options.seed : SeedFromTimeOfDay() & kClockSeedMask;
  settings.threads = options.threads == 0 ? DefaultThreads() : options.threads;
  settings.acceptOvertime = options.acceptOvertime;

  Progress progress;
  if (showProgress) {
    progress = [&err](std::uint64_t done, std::uint64_t total) { err << ProgressLine(done, total) << std::flush; };
  }
  const RunResult result = FightBouts(loaded.snapshot, settings, progress);
  if (showProgress) err << "\r" << std::string(ProgressLine(0, settings.bouts).size(), ' ') << "\r" << std::flush;
  if (!result.failure.empty()) {
    err << kProgram << result.failure << " (seed " << settings.seed << ")\n";
    return kExitHostData;
  }

  Report report;
  report.tally = result.tally;
  report.names = {loaded.snapshot.fighter[1].name, loaded.snapshot.fighter[2].name};
  report.roundCount = loaded.snapshot.roundCount;
  report.roundMinutes = loaded.snapshot.roundMinutes;
  report.seed = settings.seed;
  report.threads = result.threads;
  report.acceptOvertime = settings.acceptOvertime;
  report.seconds = result.seconds;
  if (options.json) {
    WriteJson(out, report);
  } else {
    WriteTable(out, report);
  }
  return kExitOk;
}

}  // namespace pugnora::odds
