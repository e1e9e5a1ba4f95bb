#pragma once
// The run whose screen and keyboard are pugnora.com's in the host's window:
// every screen the bout draws goes there as a frame, the keys typed there
// are the bout's, and the pauses are this side's own, the bridge's watch
// looking between their steps.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "bridge/dos_screen.h"
#include "bridge/sign_of_life.h"
#include "os/file_platform.h"
#include "util/random_source.h"

namespace pugnora {

class DosScreenPlatform : public FilePlatform {
 public:
  // `tell` hears what the bout waits for, for the bridge's own terminal.
  DosScreenPlatform(std::uint64_t seed, std::string folder, std::function<void(std::string_view)> tell,
                    BoutWatch& watch)
      : FilePlatform(true, folder),
        frames_(folder),
        keys_(folder),
        tell_(std::move(tell)),
        watch_(watch),
        random_(seed) {
    generator = &random_;
  }

  void Pause(float steps) override;
  float RandomFraction() override { return random_.Fraction(); }

 protected:
  std::string PollKeyboard() override;
  std::string WaitForKeyboard() override;

 private:
  void ShowFrame();
  std::string NextKey();

  FrameWriter frames_;
  KeyReader keys_;
  std::function<void(std::string_view)> tell_;
  BoutWatch& watch_;
  RandomGenerator random_;
};

}  // namespace pugnora
