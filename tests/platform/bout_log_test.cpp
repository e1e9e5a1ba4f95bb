// The keys a bout takes, kept with the poll or wait that returned them.
#include <gtest/gtest.h>

#include "test_platform.h"

namespace pugnora {
namespace {

using testing::Polled;
using testing::TestPlatform;

TEST(BoutLog, KeepsEachKeyWithItsPollOrWaitAndOnlyCountsEmptyPolls) {
  TestPlatform p;
  BoutLog log;
  p.AttachLog(&log);
  p.Keys({"", "f", "", " ", "", "x", ""});
  EXPECT_EQ(Polled(p), "");
  EXPECT_EQ(Polled(p), "f");
  EXPECT_EQ(Polled(p), "");
  EXPECT_EQ(p.WaitKey(Wait::FullPage), " ");
  EXPECT_EQ(Polled(p), "");
  EXPECT_EQ(p.WaitKey(Wait::FullPage), "x");
  EXPECT_EQ(Polled(p), "");
  EXPECT_EQ(log.keys, (std::vector<KeyTaken>{{KeyPoint::Poll, 2, "f"}, {KeyPoint::Wait, 1, " "},
                                             {KeyPoint::Wait, 2, "x"}}));
  EXPECT_EQ(log.polls, 5u);
  EXPECT_EQ(log.waits, 2u);
  EXPECT_EQ(p.Polls(), 5u);
  EXPECT_EQ(p.Waits(), 2u);
}

// A log counts from where it was attached, so that a platform that fought
// before fights the next bout at points of its own; without one nothing is
// kept, and the platform still counts.
TEST(BoutLog, CountsFromWhereItWasAttached) {
  TestPlatform p;
  p.Keys({"a", "b", "c", "d"});
  Polled(p);
  p.WaitKey(Wait::FullPage);
  EXPECT_EQ(p.Polls(), 1u);
  EXPECT_EQ(p.Waits(), 1u);
  BoutLog log;
  p.AttachLog(&log);
  EXPECT_EQ(p.Polls(), 0u);
  Polled(p);
  p.AttachLog(nullptr);
  Polled(p);
  EXPECT_EQ(log.keys, (std::vector<KeyTaken>{{KeyPoint::Poll, 1, "c"}}));
  EXPECT_EQ(log.polls, 1u);
  EXPECT_EQ(p.Polls(), 1u);  // counted again from the detaching
}

}  // namespace
}  // namespace pugnora
