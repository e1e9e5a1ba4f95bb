#pragma once
// Bouts that nobody watches or paces: the plugin's run without a terminal,
// and the tools that fight a card on their own.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "bout/bout.h"
#include "os/file_platform.h"
#include "platform/platform.h"
#include "util/random_source.h"

namespace pugnora {

// The key of someone who only lets the bout go on: a blank at every wait,
// which never cancels a knockout, and "o" at the closing wait while a
// draw's overtime round is offered, when it is to be accepted.
std::string UnattendedKey(const Bout& b, bool acceptOvertime);

// The platform of a tool's bouts: every wait answered with UnattendedKey
// for the bout being fought (a blank before there is one), draws from a
// generator of its own; nothing is read and the result files are let go.
// Its screen draws unless told not to: drawn, the bout is told in full and
// its waits fall where a person's would.
class UnattendedPlatform : public UnwatchedPlatform {
 public:
  explicit UnattendedPlatform(bool acceptOvertime, bool drawing = true)
      : UnwatchedPlatform(drawing), acceptOvertime_(acceptOvertime) {
    generator = &random_;
  }

  // Readies the platform for the bout `b` about to be fought: its waits
  // look at `b`, and its draws start from the generator state `seed`.
  void StartBout(const Bout& b, std::uint64_t seed) {
    bout_ = &b;
    random_.Seed(seed);
  }

  float RandomFraction() override { return random_.Fraction(); }
  FileRead ReadFile(FileArea, std::string_view) override { return std::nullopt; }

 protected:
  std::string WaitForKeyboard() override { return bout_ != nullptr ? UnattendedKey(*bout_, acceptOvertime_) : " "; }

 private:
  const Bout* bout_ = nullptr;
  bool acceptOvertime_;
  RandomGenerator random_;
};

// The platform of the plugin's run without a terminal: the files of the
// plugin's folder `folder` (empty for the current one, else ending in '/')
// and of ../data/ beside it, read and written as the plugin does; an
// in-memory screen that draws; no pauses; every wait answered with
// UnattendedKey for `bout`; draws from a generator seeded once. It shows no
// version box, so a failure ends at once with its cause.
class UnattendedFilePlatform : public FilePlatform {
 public:
  UnattendedFilePlatform(const Bout& bout, std::uint64_t seed, bool acceptOvertime, std::string folder = "")
      : FilePlatform(true, std::move(folder)), bout_(bout), acceptOvertime_(acceptOvertime), random_(seed) {
    generator = &random_;
  }

  void Pause(float) override {}
  float RandomFraction() override { return random_.Fraction(); }
  void InstallFailureHandler(FailureHandler) override {}

  // Shown the screen at every poll and wait, as a terminal would be (none:
  // empty); the cause of its failure, or "", which goes to Fail.
  std::function<std::string(const TextScreen&)> view;

 protected:
  std::string PollKeyboard() override;
  std::string WaitForKeyboard() override;

 private:
  void ShowView();

  const Bout& bout_;
  bool acceptOvertime_;
  RandomGenerator random_;
};

}  // namespace pugnora
