#include "odds_tool.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <thread>
#include <utility>

#include "hostdata/match_card.h"
#include "match_digest.h"
#include "merge.h"
#include "options.h"
#include "os/host_folders.h"
#include "os/output_file.h"
#include "os/time_of_day.h"
#include "page/replay_page.h"
#include "replay/recorded_run.h"
#include "report.h"
#include "report_page.h"
#include "simulation.h"
#include "util/random_source.h"
#include "util/shown_text.h"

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

// One line on `err`, its text shown safely: causes may quote the host's
// files and shards, which may hold any byte.
void ErrorLine(std::ostream& err, const Console& console, const std::string& text) {
  err << kProgram << ShownText(text, console.bars.utf8) << '\n';
}

// One run to fight: the loaded bout with its settings replaced, and for a
// sweep the value it is fought with.
struct PlannedRun {
  Bout snapshot;
  WhatIf whatIf;
  std::optional<std::string> value;
};

// The runs the options ask for, every value checked before any is fought.
// The refusal of a value, or empty.
std::string PlanRuns(const Bout& loaded, const Options& options, std::vector<PlannedRun>& runs) {
  PlannedRun base{loaded, options.whatIf, std::nullopt};
  const std::string refusal = ApplyWhatIf(base.snapshot, base.whatIf);
  if (!refusal.empty()) return refusal;
  if (!options.sweep) {
    runs.push_back(std::move(base));
    return {};
  }
  const Sweep& sweep = *options.sweep;
  for (const std::string& value : sweep.Values()) {
    PlannedRun run = base;
    run.whatIf.field[IndexOf(sweep.setting)] = value;
    run.value = value;
    const std::string cause = ReplaceSetting(run.snapshot, sweep.setting, value);
    if (!cause.empty()) {
      return "--sweep " + SweepOptionName(sweep.setting) + ": the plugin refuses the value " + value + " (" + cause +
             ")";
    }
    runs.push_back(std::move(run));
  }
  return {};
}

std::uint64_t SeedOf(const Options& options) {
  return options.seedGiven ? options.seed : SeedFromTimeOfDay() & kClockSeedMask;
}

RunSettings RunSettingsOf(const Options& options) {
  RunSettings settings;
  settings.folders = options.folders;
  settings.bouts = options.bouts;
  settings.firstBout = options.firstBout;
  settings.seed = SeedOf(options);
  settings.threads = options.threads == 0 ? DefaultThreads() : options.threads;
  settings.acceptOvertime = options.acceptOvertime;
  return settings;
}

Report ReportOf(const LoadedMatch& loaded, const PlannedRun& run, const RunSettings& settings,
                const RunResult& result) {
  Report report;
  report.tally = result.tally;
  report.names = {loaded.snapshot.fighter[1].name, loaded.snapshot.fighter[2].name};
  report.settings = SettingsOf(run.snapshot, run.whatIf);
  report.seed = settings.seed;
  report.firstBout = settings.firstBout;
  report.match = MatchDigest(loaded.filesDigest, run.snapshot);
  report.threads = result.threads;
  report.acceptOvertime = settings.acceptOvertime;
  report.seconds = result.seconds;
  return report;
}

// A run's or a sweep's report, as the table or the JSON.
void WriteReport(std::ostream& out, bool json, const Console& console, const Report& run) {
  if (json) {
    WriteJson(out, run);
  } else {
    WriteTable(out, run, console.bars);
  }
}
void WriteReport(std::ostream& out, bool json, const Console& console, const SweepReport& sweep) {
  if (json) {
    WriteSweepJson(out, sweep);
  } else {
    WriteSweepTable(out, sweep, console.bars.utf8);
  }
}

PageSource SourceOf(const Options& options) {
  if (!options.mergeFiles.empty()) return {"", "", options.mergeFiles.size()};
  return {options.folders.cardPath, options.folders.dataDir, 0};
}

// The report as the table or the JSON on `out`, and with --html as its
// page too; standard output holds the page alone for --html -.
template <typename AnyReport>
int Publish(const Options& options, std::ostream& out, std::ostream& err, const Console& console,
            const AnyReport& report) {
  if (options.pagePath != "-") WriteReport(out, options.json, console, report);
  if (options.pagePath.empty()) return kExitOk;
  const std::string cause =
      WriteOutputFileOrStream(options.pagePath, ReportPage(report, SourceOf(options)), out, "the page");
  if (cause.empty()) return kExitOk;
  ErrorLine(err, console, "--html: " + cause);
  return kExitHostData;
}

int WriteReports(std::ostream& out, std::ostream& err, const Options& options, const Console& console,
                 const std::vector<PlannedRun>& runs, std::vector<Report>& reports) {
  if (!options.sweep) return Publish(options, out, err, console, reports.front());
  SweepReport sweep;
  sweep.setting = options.sweep->setting;
  for (std::size_t k = 0; k < runs.size(); ++k) sweep.runs.push_back({*runs[k].value, std::move(reports[k])});
  return Publish(options, out, err, console, sweep);
}

// --merge: the merged run or sweep, written as a run's.
int MergeAndReport(const Options& options, std::ostream& out, std::ostream& err, const Console& console) {
  Merged merged;
  const std::string refusal = MergeFiles(options.mergeFiles, merged);
  if (!refusal.empty()) {
    ErrorLine(err, console, "--merge: " + refusal);
    return kExitOptions;
  }
  if (merged.run) return Publish(options, out, err, console, *merged.run);
  return Publish(options, out, err, console, *merged.sweep);
}

// Loads the match and plans the runs the options ask for. The exit status,
// with the line that says why on `err` when it is not kExitOk.
int LoadAndPlan(const Options& options, std::ostream& err, const Console& console, LoadedMatch& loaded,
                std::vector<PlannedRun>& runs) {
  loaded = LoadMatchOnce(options.folders);
  if (!loaded.failure.empty()) {
    ErrorLine(err, console,
              loaded.failure + " (card " + options.folders.cardPath + ", data " + options.folders.dataDir +
                  DataFolderHint(options.folders) + ")");
    return kExitHostData;
  }
  const std::string refusal = PlanRuns(loaded.snapshot, options, runs);
  if (!refusal.empty()) {
    ErrorLine(err, console, refusal);
    return kExitOptions;
  }
  return kExitOk;
}

int FightAndReport(const Options& options, std::ostream& out, std::ostream& err, const Console& console) {
  LoadedMatch loaded;
  std::vector<PlannedRun> runs;
  if (const int status = LoadAndPlan(options, err, console, loaded, runs); status != kExitOk) return status;

  const RunSettings settings = RunSettingsOf(options);
  // One bar over every run of a sweep.
  const std::uint64_t total = settings.bouts * runs.size();
  std::uint64_t before = 0;
  Progress progress;
  const auto start = std::chrono::steady_clock::now();
  std::size_t widest = 0;  // a shorter line is padded over the longer one before it
  if (console.showProgress) {
    progress = [&err, &before, total, start, &widest](std::uint64_t done, std::uint64_t) {
      const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
      std::string line = ProgressLine(before + done, total, elapsed.count());
      widest = std::max(widest, line.size());
      line.resize(widest, ' ');
      err << line << std::flush;
    };
  }
  const auto clearProgress = [&] {
    if (console.showProgress) err << "\r" << std::string(widest, ' ') << "\r" << std::flush;
  };
  std::vector<Report> reports;
  for (const PlannedRun& run : runs) {
    const RunResult result = FightBouts(run.snapshot, settings, progress);
    before += settings.bouts;
    if (!result.failure.empty()) {
      clearProgress();
      const std::string value = run.value ? ", " + SweepOptionName(options.sweep->setting) + " " + *run.value : "";
      ErrorLine(err, console, result.failure + " (seed " + std::to_string(settings.seed) + value + ")");
      return kExitHostData;
    }
    reports.push_back(ReportOf(loaded, run, settings, result));
  }
  clearProgress();
  return WriteReports(out, err, options, console, runs, reports);
}

// The page of bout `number` from its replay, read back as pugnora --replay
// reads it.
int WritePage(const std::string& path, const std::string& replay, std::uint64_t number, std::ostream& out,
              std::ostream& err) {
  std::string page;
  std::string cause;
  if (MakeReplayPage("bout " + std::to_string(number), replay, page, cause) == 0) {
    cause = WriteOutputFileOrStream(path, page, out, "the page");
    if (cause.empty()) return kExitOk;
  }
  err << kProgram << "--html: " << cause << '\n';
  return kExitHostData;
}

// --bout K: bout K of the run the options describe, with the draws it has
// there, told as the plugin's transcript; its replay written first, so that
// what is printed has its replay beside it.
int TellOneBout(const Options& options, std::ostream& out, std::ostream& err, const Console& console) {
  LoadedMatch loaded;
  std::vector<PlannedRun> runs;
  if (const int status = LoadAndPlan(options, err, console, loaded, runs); status != kExitOk) return status;
  const std::uint64_t seed = SeedOf(options);
  const std::uint64_t number = *options.bout;
  const std::string card = ReadFromFolders(options.folders, FileArea::Plugin, kCardFile).value_or("");
  const RecordedBout bout =
      FightRecordedBout(runs.front().snapshot, card, BoutSeed(seed, number), options.acceptOvertime);
  if (!bout.failure.empty()) {
    ErrorLine(err, console,
              "bout " + std::to_string(number) + ": " + bout.failure + " (seed " + std::to_string(seed) + ")");
    return kExitHostData;
  }
  if (!options.replayPath.empty()) {
    const std::string failure = WriteOutputFile(options.replayPath, bout.replay);
    if (!failure.empty()) {
      ErrorLine(err, console, "--replay: " + failure);
      return kExitHostData;
    }
  }
  // Standard output holds the transcript or the page alone.
  if (!options.seedGiven) err << kProgram << "seed " << seed << "; --seed " << seed << " fights this bout again\n";
  if (!options.pagePath.empty()) return WritePage(options.pagePath, bout.replay, number, out, err);
  std::string cause;
  if (PrintTranscript(bout.transcript, out, cause) == 0) return kExitOk;
  err << kProgram << cause << '\n';
  return kExitHostData;
}

}  // namespace

std::string ProgressLine(std::uint64_t done, std::uint64_t total, double seconds) {
  const std::uint64_t filled = total == 0 ? kBarWidth : done * kBarWidth / total;
  const std::uint64_t percent = total == 0 ? 100 : done * 100 / total;
  std::string line = "\r[" + std::string(filled, '#') + std::string(kBarWidth - filled, ' ') + "] " +
                     std::to_string(percent) + "% " + std::to_string(done) + "/" + std::to_string(total) + " bouts";
  if (done == 0 || done >= total || !(seconds >= 0)) return line;
  // The bouts still to come at the pace of those fought; never less than
  // a second while any are left.
  const double left = std::ceil(seconds * static_cast<double>(total - done) / static_cast<double>(done));
  const auto whole = left < 1 ? 1 : left > 1e9 ? 1000000000 : static_cast<std::uint64_t>(left);
  char text[64];
  if (whole < 60) {
    std::snprintf(text, sizeof text, "%llu s", static_cast<unsigned long long>(whole));
  } else if (whole < 3600) {
    std::snprintf(text, sizeof text, "%llu min %02llu s", static_cast<unsigned long long>(whole / 60),
                  static_cast<unsigned long long>(whole % 60));
  } else {
    std::snprintf(text, sizeof text, "%llu h %02llu min", static_cast<unsigned long long>(whole / 3600),
                  static_cast<unsigned long long>(whole % 3600 / 60));
  }
  return line + ", about " + text + " left";
}

int RunOddsTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const Console& console) {
  const ParsedOptions parsed = ParseOptions(args);
  if (!parsed.error.empty()) {
    ErrorLine(err, console, parsed.error + " (see --help)");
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
  if (!options.mergeFiles.empty()) return MergeAndReport(options, out, err, console);
  if (options.bout) return TellOneBout(options, out, err, console);
  return FightAndReport(options, out, err, console);
}

}  // namespace pugnora::odds
