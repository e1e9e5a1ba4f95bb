/*
 * Gives a terminal that draws nothing and reads no keys: a poll finds none, a wait is answered at
 * once with a space, and Sleep blocks the calling thread for the time asked.
 */
#include "platform/terminal.h"

#include <unistd.h>

#include <thread>

namespace pugnora {

bool Terminal::Available() { return isatty(0) && isatty(1); }
Terminal::Terminal() {}
Terminal::~Terminal() { Restore(); }
void Terminal::Show(const TextScreen&) {}
std::string Terminal::PollKey(const TextScreen&) { return {}; }
std::string Terminal::WaitKey(const TextScreen&) { return " "; }
void Terminal::Sleep(const TextScreen&, long microseconds) {
  std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
}
void Terminal::Restore() {}

}  // namespace pugnora
