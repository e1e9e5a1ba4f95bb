#pragma once
// The platform of a headless bout: a screen that does not draw, no pauses,
// every wait answered by someone who lets each knockout stand, the host
// files read from the folders given to the tool, result files dropped.
#include <cstdint>
#include <string>
#include <vector>

#include "bout/bout.h"
#include "os/host_folders.h"
#include "platform/platform.h"
#include "util/random_source.h"

namespace pugnora::odds {

class HeadlessPlatform : public ResultlessPlatform {
 public:
  HeadlessPlatform(HostFolders folders, bool acceptOvertime);

  // Readies the platform for the bout `b` about to be fought: its waits look
  // at `b`, and its draws start from the generator state `seed`.
  void StartBout(const Bout& b, std::uint64_t seed);

  void Pause(float) override {}
  float RandomFraction() override { return random_.Fraction(); }

  FileRead ReadFile(FileArea area, std::string_view name) override;
  // No version box: a failure ends the bout at once with its cause.
  void InstallFailureHandler(std::function<void()>) override {}

 protected:
  std::string PollKeyboard() override { return {}; }
  // A blank, which continues every wait and never cancels a knockout; "o"
  // at the closing wait of a draw when overtime is accepted.
  std::string WaitForKeyboard() override;

 private:
  HostFolders folders_;
  bool acceptOvertime_;
  const Bout* bout_ = nullptr;
  RandomGenerator random_;
};

// The generator seed of bout number `bout` of a run seeded with `seed`.
// Every bout has its own, so a bout fights the same on any thread.
std::uint64_t BoutSeed(std::uint64_t seed, std::uint64_t bout);

}  // namespace pugnora::odds
