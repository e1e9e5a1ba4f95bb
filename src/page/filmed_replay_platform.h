#pragma once
// A replay fought again with nobody watching while its screens are kept:
// each screen the terminal view would show, with the pause the bout made
// on it, every wait and the keys the bout took there, so that another view
// (a web page) can play the bout as the terminal shows it. The screen is
// taken where the terminal refreshes: at every pause, poll and wait.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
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

// A key that changed the bout's course, marked as the transcript marks it,
// on the frame that was shown when the bout took it.
struct KeyMark {
  std::size_t frame = 0;
  std::string text;
};

class FilmedReplayPlatform : public ReplayPlatform {
 public:
  using ReplayPlatform::ReplayPlatform;

  const std::vector<ScreenFrame>& Frames() const { return frames_; }
  const std::vector<KeyMark>& Marks() const { return marks_; }

  void TellKeyTaken(std::string_view key, std::string_view effect) override;

 protected:
  std::string PollKeyboard() override;
  std::string WaitForKeyboard() override;
  void ViewerPause(float steps) override;

 private:
  // The frame of the screen as it is now: the last one when nothing has
  // changed since, so that a screen the bout holds is one frame.
  ScreenFrame& Shot();

  std::vector<ScreenFrame> frames_;
  std::vector<KeyMark> marks_;
};

}  // namespace pugnora
