#pragma once
// What the fuzz targets share: the layout of an input and the in-memory
// platform a run reads it from.
//
// An input is cut at every byte 0x1E (the record separator) into the files
// in the order of kFiles; files past the last piece are missing.
//
// The platform: a screen that draws, no key at a poll and at every wait the
// next of the answers a person can give (any key, "c", "o", "f"), no
// pauses, a fixed generator, result files kept in memory. A run that draws
// and waits far more than a bout of its settings can is stuck: the platform
// reports it as a finding and aborts.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bout/bout.h"
#include "platform/platform.h"
#include "util/random_source.h"

namespace pugnora::fuzz {

inline constexpr char kSeparator = '\x1e';
inline constexpr std::array<std::string_view, 9> kFiles = {"card.cnf",    "plgcvrs.dat", "wrestlrs.dat",
                                                           "wrestlrs.idx", "zeb.inf",     "moves.dat",
                                                           "moves.idx",   "managers.dat", "managers.idx"};

// Thrown by the platform for a bout whose settings ask for more than a fuzz
// run can fight (very long or very many rounds): it is left unfinished,
// which is no finding.
struct TooLongToFuzz {};

class FuzzPlatform : public Platform {
 public:
  // `b` is the bout the budget looks at: its settings say how long it may
  // run.
  FuzzPlatform(std::string_view input, const Bout& b) : bout_(b) {
    std::size_t start = 0;
    for (std::string_view name : kFiles) {
      if (start > input.size()) break;
      std::size_t end = input.find(kSeparator, start);
      if (end == std::string_view::npos) end = input.size();
      files_.emplace(name, input.substr(start, end - start));
      start = end + 1;
    }
  }

  std::string PollKeyboard() override { return {}; }
  std::string WaitForKeyboard() override {
    Spend();
    static constexpr std::array<const char*, 4> kAnswers = {" ", "c", "o", "f"};
    return kAnswers[waits_++ % kAnswers.size()];
  }
  void Pause(float) override {}
  float RandomFraction() override {
    Spend();
    return random_.Fraction();
  }

  FileRead ReadFile(FileArea area, std::string_view name) override {
    const bool inPluginFolder = name == kFiles[0];
    if ((area == FileArea::Plugin) != inPluginFolder) return std::nullopt;
    auto it = files_.find(name);
    if (it == files_.end()) return std::nullopt;
    return it->second;
  }
  void RemoveEarlierResult(std::string_view) override {}
  void WriteResultText(std::string_view name, std::string_view text) override { results_[std::string(name)] = text; }
  void CreateResultFile(std::string_view name) override { results_[std::string(name)].clear(); }
  void WriteResultLine(std::string_view name, std::string_view line) override {
    auto it = results_.find(name);
    if (it == results_.end()) Finding("a result line was written to " + std::string(name) + " before it was created");
    it->second.append(line).append("\r\n");
  }

  bool Wrote(std::string_view name) const { return results_.find(name) != results_.end(); }

  [[noreturn]] static void Finding(const std::string& what) {
    std::fprintf(stderr, "fuzz finding: %s\n", what.c_str());
    std::abort();
  }

 private:
  // Draws and waits a run makes besides its rounds: the loading, the fill,
  // the closing. It takes about a thousand.
  static constexpr std::uint64_t kBaseSteps = 10000;
  // A bout takes about ten draws and waits per second of its rounds; none
  // takes more than this. Each round counts some seconds more for its bell,
  // statistics and rest.
  static constexpr double kStepsPerSecond = 50;
  static constexpr double kSecondsPerRound = 10;
  // Settings that allow more steps than this (fifteen rounds of three
  // minutes, or three of fifteen) are not judged by their length: such a
  // bout is fought for kLongBoutSteps, and if it has not ended by then it is
  // too long to fuzz.
  static constexpr double kMostJudged = 200000;
  static constexpr std::uint64_t kLongBoutSteps = 50000;
  // Any bout that goes on moves its clock or its round within this many
  // steps: a few hundred actions.
  static constexpr std::uint64_t kProgressSteps = 10000;

  // The most steps a bout of the watched bout's settings can take: every
  // scheduled round and the overtime round, at full length.
  double StepsAllowed() const {
    const double rounds = std::max(0.0, static_cast<double>(bout_.roundCount)) + 1;
    const double length = std::max(0.0, static_cast<double>(bout_.roundLength));
    return static_cast<double>(kBaseSteps) + kStepsPerSecond * rounds * (length + kSecondsPerRound);
  }

  [[noreturn]] void Stuck(const char* why) const {
    char where[240];
    std::snprintf(where, sizeof where, "%s: %llu draws and waits, at round %g of %g, clock %g of %g seconds", why,
                  static_cast<unsigned long long>(steps_), bout_.round, bout_.roundCount, bout_.clock,
                  bout_.roundLength);
    Finding(std::string("the bout does not end: ") + where);
  }

  void Spend() {
    if (++steps_ <= kBaseSteps) return;
    if (steps_ % kProgressSteps == 0) {
      if (bout_.round == lastRound_ && bout_.clock == lastClock_) Stuck("neither its clock nor its round moves");
      lastRound_ = bout_.round;
      lastClock_ = bout_.clock;
    }
    const double allowed = StepsAllowed();
    if (allowed > kMostJudged) {
      if (steps_ > kLongBoutSteps) throw TooLongToFuzz{};
    } else if (static_cast<double>(steps_) > allowed) {
      Stuck("more than its settings allow");
    }
  }

  std::map<std::string, std::string, std::less<>> files_;
  std::map<std::string, std::string, std::less<>> results_;
  const Bout& bout_;
  RandomGenerator random_{1};
  std::uint64_t steps_ = 0;
  float lastRound_ = 0;
  float lastClock_ = 0;
  std::size_t waits_ = 0;
};

// A bout on the platform of an input.
struct FuzzRun {
  explicit FuzzRun(std::string_view input) : platform(input, bout) { bout.platform = &platform; }
  FuzzPlatform platform;
  Bout bout;
};

// The one way a run may fail: status 1 and a cause that says why.
inline void ExpectFailure(const ProgramEnd& end) {
  if (end.status != 1 || end.cause.empty()) {
    FuzzPlatform::Finding("a run ended with status " + std::to_string(end.status) + " and the cause \"" + end.cause +
                          "\"");
  }
}

}  // namespace pugnora::fuzz
