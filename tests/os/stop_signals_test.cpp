// The signals that ask a program to stop, held back: one that comes is
// seen at the program's next look and stays seen, the program ends by it
// only when it chooses, and one that its caller ignores stays ignored.
#include "os/stop_signals.h"

#include <gtest/gtest.h>

#include <csignal>

namespace pugnora {
namespace {

TEST(HeldStopSignals, ASignalThatComesIsSeenAtTheNextLook) {
  HeldStopSignals held;
  EXPECT_EQ(held.Stop(), 0);
  std::raise(SIGTERM);
  EXPECT_EQ(held.Stop(), SIGTERM);
  EXPECT_EQ(held.Stop(), SIGTERM) << "once seen, it stays the answer";
}

TEST(HeldStopSignals, TheProgramEndsAsTheSignalWouldHaveEndedIt) {
  EXPECT_EXIT(
      {
        HeldStopSignals held;
        std::raise(SIGINT);
        held.Stop();
        held.EndAsStopped();
      },
      ::testing::KilledBySignal(SIGINT), "");
}

TEST(HeldStopSignals, ASignalTheCallerIgnoresStaysIgnored) {
  const auto earlier = std::signal(SIGHUP, SIG_IGN);
  {
    HeldStopSignals held;
    std::raise(SIGHUP);
    EXPECT_EQ(held.Stop(), 0);
  }
  std::signal(SIGHUP, earlier);
}

}  // namespace
}  // namespace pugnora
