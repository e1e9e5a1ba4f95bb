#pragma once
// The platforms on the terminal: a real run, with the files of the plugin's
// folder and of ../data/ and a generator seeded once at the start; and a
// replay watched there.
#include <cstdint>
#include <string>
#include <utility>

#include "os/file_platform.h"
#include "platform/pause_length.h"
#include "platform/screen_view.h"
#include "replay/replay_platform.h"
#include "terminal/terminal.h"
#include "util/random_source.h"

namespace pugnora {

// `steps` pause steps on the terminal, which keeps showing `screen`.
void PauseOn(Terminal& terminal, const TextScreen& screen, float steps);

// The run in the plugin's folder `folder` (empty for the current one, else
// ending in '/').
class SystemPlatform : public FilePlatform {
 public:
  SystemPlatform(Terminal& terminal, std::uint64_t seed, std::string folder = "")
      : FilePlatform(true, std::move(folder)), terminal_(terminal), random_(seed) {
    generator = &random_;
  }

  void Pause(float steps) override { PauseOn(terminal_, screen, steps); }
  float RandomFraction() override { return random_.Fraction(); }

 protected:
  std::string PollKeyboard() override { return terminal_.PollKey(screen); }
  std::string WaitForKeyboard() override { return terminal_.WaitKey(screen, WaitWords(WaitingFor())); }

 private:
  Terminal& terminal_;
  RandomGenerator random_;
};

// A replay shown on the terminal and paced by the person watching it.
class WatchedReplayPlatform : public ReplayPlatform {
 public:
  WatchedReplayPlatform(Terminal& terminal, const BoutLog& recorded, std::uint64_t seed)
      : ReplayPlatform(recorded, seed), terminal_(terminal) {}

 protected:
  std::string ViewerPoll() override { return terminal_.PollKey(screen); }
  std::string ViewerWait() override { return terminal_.WaitKey(screen, ReplayWaitWords(WaitingFor())); }
  void ViewerPause(float steps) override { PauseOn(terminal_, screen, steps); }

 private:
  Terminal& terminal_;
};

}  // namespace pugnora
