#pragma once
// Bouts that nobody watches or paces: the plugin's run without a terminal,
// and the tools that fight a card on their own.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "bout/bout.h"
#include "os/file_platform.h"
#include "util/random_source.h"

namespace pugnora {

// The key of someone who only lets the bout go on: a blank at every wait,
// which never cancels a knockout, and "o" at the closing wait while a
// draw's overtime round is offered, when it is to be accepted.
std::string UnattendedKey(const Bout& b, bool acceptOvertime);

// The platform of such a bout: an in-memory screen that draws, so that the
// bout is told in full and its waits fall where a person's would; no
// pauses; every wait answered with UnattendedKey for `bout`; draws from a
// generator seeded once. It shows no version box, so a failure ends at once
// with its cause. With `useFiles` it reads and writes the files of the
// plugin's folder `folder` (empty for the current one, else ending in '/')
// and of ../data/ beside it as the plugin does; without, nothing is read
// and the result files are let go.
class UnattendedPlatform : public FilePlatform {
 public:
  UnattendedPlatform(const Bout& bout, std::uint64_t seed, bool acceptOvertime, bool useFiles,
                     std::string folder = "")
      : FilePlatform(true, std::move(folder)),
        bout_(bout),
        acceptOvertime_(acceptOvertime),
        useFiles_(useFiles),
        random_(seed) {
    generator = &random_;
  }

  void Pause(float) override {}
  float RandomFraction() override { return random_.Fraction(); }
  FileRead ReadFile(FileArea area, std::string_view name) override;
  void LockFolder() override;
  void RemoveEarlierResult(std::string_view name) override;
  void WriteResultText(std::string_view name, std::string_view text) override;
  void CreateResultFile(std::string_view name) override;
  void WriteResultLine(std::string_view name, std::string_view line) override;
  void InstallFailureHandler(std::function<void()>) override {}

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
  bool useFiles_;
  RandomGenerator random_;
};

}  // namespace pugnora
