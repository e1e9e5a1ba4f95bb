#pragma once
// A replay fought again with nobody watching while its screens are kept:
// each screen the terminal view would show, with the pause the bout made
// on it, every wait and the keys the bout took there, so that another view
// (a web page) can play the bout as the terminal shows it. The screen is
// taken where the terminal refreshes: at every pause, poll and wait.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "replay/replay_platform.h"

namespace pugnora {

using ScreenCells = std::array<std::array<Cell, kColumns>, kRows>;  // as TextScreen::Cells() holds them

struct ScreenFrame {
  ScreenCells cells{};
  float pauseSteps = 0;          // how long the bout paused on it
  std::uint64_t wait = 0;        // the number of the wait it shows, 0 for none
  std::vector<KeyTaken> keys;    // the keys the bout took while it was shown
};

class FilmedReplayPlatform : public ReplayPlatform {
 public:
  using ReplayPlatform::ReplayPlatform;

  const std::vector<ScreenFrame>& Frames() const { return frames_; }

 protected:
  std::string PollKeyboard() override;
  std::string WaitForKeyboard() override;
  void ViewerPause(float steps) override;

 private:
  // The frame of the screen as it is now: the last one when nothing has
  // changed since, so that a screen the bout holds is one frame.
  ScreenFrame& Shot();

  std::vector<ScreenFrame> frames_;
};

}  // namespace pugnora
