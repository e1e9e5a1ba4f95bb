#pragma once
// What the bridge shows on its terminal while it waits for the host: the
// folder it watches, how to quit, and what it did last.
#include <deque>
#include <string>

#include "platform/text_screen.h"

namespace pugnora {

class BridgeScreen {
 public:
  // `folder` as the person knows it, in the PC character set.
  explicit BridgeScreen(std::string folder) : folder_(std::move(folder)) {}

  // Keeps `line` among the last lines told.
  void Tell(const std::string& line);
  // Draws the waiting screen whole.
  void Draw(TextScreen& screen) const;

 private:
  std::string folder_;
  std::deque<std::string> told_;
};

}  // namespace pugnora
