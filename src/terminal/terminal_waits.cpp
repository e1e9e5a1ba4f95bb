// The waits of the terminal view, the same on every system: keys typed
// ahead, a key waited for, a pause that keeps the keys typed in it, and
// the way out at the size notice.
#include "terminal/terminal.h"

#include <chrono>
#include <utility>

#include "os/sleep.h"

namespace pugnora {

std::string Terminal::PollKey(const TextScreen& screen) {
  Show(screen);
  if (!typedAhead_.empty()) {
    std::string key = std::move(typedAhead_.front());
    typedAhead_.pop_front();
    return key;
  }
  if (!active_) return {};
  return ReadKey(screen, 0).value_or("");
}

std::string Terminal::AwaitKey(const TextScreen& screen) {
  for (;;) {
    if (std::string key = PollKey(screen); !key.empty()) return key;
    if (!active_) return " ";
    if (std::optional<std::string> key = ReadKey(screen, -1)) return *key;
  }
}

// The words go with the wait they belong to.
std::string Terminal::WaitKey(const TextScreen& screen, std::string_view words) {
  words_ = words;
  std::string key = AwaitKey(screen);
  words_.clear();
  Show(screen);
  return key;
}

// Keys typed while waiting are kept, in order, for the next polls, as the
// PC's keyboard buffer kept them.
void Terminal::Sleep(const TextScreen& screen, long microseconds) {
  Show(screen);
  using Clock = std::chrono::steady_clock;
  const Clock::time_point end = Clock::now() + std::chrono::microseconds(microseconds);
  for (;;) {
    // No more than was asked for, which a long holds.
    const long left =
        static_cast<long>(std::chrono::duration_cast<std::chrono::microseconds>(end - Clock::now()).count());
    if (left <= 0) return;
    if (!active_ || left < 1000) {
      SleepMicroseconds(left);
      return;
    }
    if (std::optional<std::string> key = ReadKey(screen, static_cast<int>(left / 1000))) {
      typedAhead_.push_back(std::move(*key));
    }
  }
}

void Terminal::QuitAtSizeNotice() {
  if (quitAtSizeNotice_) quitAtSizeNotice_();
  EndAsInterrupted();
}

}  // namespace pugnora
