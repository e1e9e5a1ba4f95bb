/*
 * Films a replayed bout as a list of frames. Polls and positive pauses add their keys and steps to
 * the last frame while its screen is unchanged, and a wait closes the list's last frame by adding
 * its own.
 */
#include "platform/filmed_replay_platform.h"

namespace pugnora {

ScreenCells FilmedReplayPlatform::CellsNow() const {
  ScreenCells cells{};
  for (int row = 0; row < kRows; ++row) {
    for (int col = 0; col < kColumns; ++col) cells[row][col] = screen.CellAt(row + 1, col + 1);
  }
  return cells;
}

// A wait is a frame of its own even on an unchanged screen: the player
// stops there.
ScreenFrame& FilmedReplayPlatform::Shot() {
  ScreenCells cells = CellsNow();
  if (frames_.empty() || frames_.back().wait != 0 || frames_.back().cells != cells) {
    frames_.push_back(ScreenFrame{cells, 0, 0, {}});
  }
  return frames_.back();
}

std::string FilmedReplayPlatform::PollKeyboard() {
  std::string key = ReplayPlatform::PollKeyboard();
  ScreenFrame& frame = Shot();
  if (!key.empty()) frame.keys.push_back(KeyTaken{KeyPoint::Poll, Polls(), key});
  return key;
}

std::string FilmedReplayPlatform::WaitForKeyboard() {
  std::string key = ReplayPlatform::WaitForKeyboard();
  // WaitKey counts the wait before calling here, so the number is at least 1 and 0 can mark a
  // frame without a wait.
  ScreenFrame frame{CellsNow(), 0, Waits(), {}};
  if (!key.empty()) frame.keys.push_back(KeyTaken{KeyPoint::Wait, Waits(), key});
  frames_.push_back(std::move(frame));
  return key;
}

void FilmedReplayPlatform::ViewerPause(float steps) {
  if (steps > 0) Shot().pauseSteps += steps;
}

}  // namespace pugnora
