#include "page/filmed_replay_platform.h"

namespace pugnora {

// A wait is a frame of its own even on an unchanged screen: the player
// stops there.
ScreenFrame& FilmedReplayPlatform::Shot() {
  if (frames_.empty() || frames_.back().wait != 0 || frames_.back().cells != screen.Cells()) {
    frames_.push_back(ScreenFrame{screen.Cells(), 0, 0, {}});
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
  ScreenFrame frame{screen.Cells(), 0, Waits(), {}};
  if (!key.empty()) frame.keys.push_back(KeyTaken{KeyPoint::Wait, Waits(), key});
  frames_.push_back(std::move(frame));
  return key;
}

// The bout tells a key's effect after the wait that took it, before it
// draws again: the mark belongs to that wait's frame.
void FilmedReplayPlatform::TellKeyTaken(std::string_view key, std::string_view effect) {
  ReplayPlatform::TellKeyTaken(key, effect);
  marks_.push_back(KeyMark{frames_.empty() ? 0 : frames_.size() - 1, KeyMarkText(key, effect)});
}

void FilmedReplayPlatform::ViewerPause(float steps) {
  if (steps > 0) Shot().pauseSteps += steps;
}

}  // namespace pugnora
