/*
 * Blocks the stop signals while the object lives, so that one that comes stays pending. Stop takes
 * it off the pending set and keeps its number in signal_. EndAsStopped works from that number, so
 * it may be called only once Stop has returned one above 0.
 */
#include "os/stop_signals.h"

#include <signal.h>

#include <cstdlib>

namespace pugnora {

namespace {

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

sigset_t HeldSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int sig : kStopSignals) {
    struct sigaction action {};
    sigaction(sig, nullptr, &action);
    // A blocked signal can become pending though it is ignored, and Stop would then report it.
    if (action.sa_handler != SIG_IGN) sigaddset(&set, sig);
  }
  return set;
}

}  // namespace

HeldStopSignals::HeldStopSignals() {
  const sigset_t held = HeldSet();
  sigprocmask(SIG_BLOCK, &held, nullptr);
}

HeldStopSignals::~HeldStopSignals() {
  const sigset_t held = HeldSet();
  sigprocmask(SIG_UNBLOCK, &held, nullptr);
}

int HeldStopSignals::Stop() {
  if (signal_ != 0) return signal_;
  const sigset_t held = HeldSet();
  const timespec now{0, 0};
  // The zero timeout makes this a poll: with nothing pending it returns -1 at once.
  const int sig = sigtimedwait(&held, nullptr, &now);
  if (sig > 0) signal_ = sig;
  return signal_;
}

void HeldStopSignals::EndAsStopped() const {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal_, &action, nullptr);
  sigset_t one;
  sigemptyset(&one);
  sigaddset(&one, signal_);
  sigprocmask(SIG_UNBLOCK, &one, nullptr);
  raise(signal_);
  // Reached only if raise returns; SIGTERM (15) then gives status 143.
  std::_Exit(128 + signal_);
}

}  // namespace pugnora
