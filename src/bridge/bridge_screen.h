#pragma once
// What the bridge shows on its terminal while it waits for the host: the
// folder it watches, how to quit, and what it did last.
#include <deque>
#include <string>
#include <utility>

#include "platform/text_screen.h"

namespace pugnora {

class BridgeScreen {
 public:
  // `folder` as the person knows it, in the PC character set.
  explicit BridgeScreen(std::string folder) : folder_(std::move(folder)) {}

  // Keeps `line` among the last lines told, on as many rows as it takes.
  void Tell(const std::string& line);
  // What the bout under way does now, in place of the last such line; ""
  // once it is over.
  void Now(std::string line) { now_ = std::move(line); }
  // Draws the waiting screen whole.
  void Draw(TextScreen& screen) const;

 private:
  std::string folder_;
  std::deque<std::string> told_;
  std::string now_;
};

}  // namespace pugnora
