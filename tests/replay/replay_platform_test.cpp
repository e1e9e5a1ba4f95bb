// A replay's keys where they were taken, and the person watching it.
#include "replay/replay_platform.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "test_platform.h"

namespace pugnora {
namespace {

using testing::Polled;

BoutLog Recorded() {
  BoutLog log;
  log.keys = {{KeyPoint::Wait, 1, " "}, {KeyPoint::Poll, 2, "f"}, {KeyPoint::Wait, 3, "c"}, {KeyPoint::Poll, 4, "x"}};
  log.polls = 5;
  log.waits = 3;
  return log;
}

// A viewer with scripted keys, and a note of what the replay asked of him.
class WatchedPlatform : public ReplayPlatform {
 public:
  using ReplayPlatform::ReplayPlatform;
  std::deque<std::string> viewerKeys;
  std::vector<std::string> asked;  // "poll", "wait", "pause"

 protected:
  std::string ViewerPoll() override { return Next("poll"); }
  std::string ViewerWait() override { return Next("wait"); }
  void ViewerPause(float) override { asked.emplace_back("pause"); }

 private:
  std::string Next(const char* what) {
    asked.emplace_back(what);
    if (viewerKeys.empty()) return {};
    std::string key = viewerKeys.front();
    viewerKeys.pop_front();
    return key;
  }
};

TEST(ReplayPlatform, TheRecordedKeyAtEachRecordedPollAndWait) {
  ReplayPlatform p(Recorded(), 5);
  EXPECT_EQ(p.WaitKey(Wait::FullPage), " ");
  EXPECT_EQ(Polled(p), "");
  EXPECT_EQ(Polled(p), "f");
  EXPECT_EQ(p.WaitKey(Wait::FullPage), "");  // a wait that returned nothing
  EXPECT_NE(p.Mismatch(), "");
  EXPECT_EQ(Polled(p), "");
  EXPECT_EQ(Polled(p), "x");
  EXPECT_EQ(p.WaitKey(Wait::FullPage), "c");
  EXPECT_EQ(Polled(p), "");
  EXPECT_EQ(p.Mismatch(), "");
  // The draws of a generator seeded as the recorded run's was.
  RandomGenerator same(5);
  EXPECT_EQ(p.RandomFraction(), same.Fraction());
  // Nothing read, nothing kept of what is written.
  EXPECT_FALSE(p.ReadFile(FileArea::Plugin, "card.cnf").has_value());
  p.WriteResultText("pugnora.txt", "text");
}

TEST(ReplayPlatform, ABoutThatGoesPastTheRecordingIsNotTheRecordedOne) {
  struct Case {
    int polls, waits;
    const char* cause;
  } cases[] = {
      {6, 0, "the bout makes more polls than the 5 recorded: the replay is not of this bout"},
      {0, 4, "the bout makes more waits than the 3 recorded: the replay is not of this bout"},
  };
  for (const Case& c : cases) {
    ReplayPlatform p(Recorded(), 1);
    try {
      for (int i = 0; i < c.polls; ++i) Polled(p);
      for (int i = 0; i < c.waits; ++i) p.WaitKey(Wait::FullPage);
      ADD_FAILURE() << c.cause;
    } catch (const ProgramEnd& end) {
      EXPECT_EQ(end.status, kExitBadReplay);
      EXPECT_EQ(end.cause, c.cause);
    }
  }
  ReplayPlatform short_(Recorded(), 1);
  Polled(short_);
  EXPECT_EQ(short_.Mismatch(),
            "the bout ended after 1 polls and 0 waits, the replay recorded 5 and 3: the replay is not of this bout");
}

TEST(ReplayPlatform, TheViewerPacesTheReplay) {
  WatchedPlatform p(Recorded(), 1);
  p.viewerKeys = {"x", "", "f"};
  EXPECT_EQ(p.WaitKey(Wait::FullPage), " ");  // the viewer's "x" moves the wait on; the bout sees the recorded key
  p.Pause(1000);
  EXPECT_EQ(Polled(p), "");
  EXPECT_EQ(Polled(p), "f");  // the viewer's "f": fast pace from here
  p.Pause(1000);
  EXPECT_EQ(p.WaitKey(Wait::FullPage), "");  // at fast pace a wait only looks for a "q"
  EXPECT_EQ(p.WaitKey(Wait::FullPage), "c");  // but the bout's last waits for the viewer
  EXPECT_EQ(p.asked, (std::vector<std::string>{"wait", "pause", "poll", "poll", "poll", "wait"}));
}

TEST(ReplayPlatform, QOrEscapeFromTheViewerLeavesAtOnce) {
  for (const char* key : {"q", "\x1b"}) {
    for (bool atWait : {true, false}) {
      WatchedPlatform p(Recorded(), 1);
      p.viewerKeys = {key};
      try {
        atWait ? p.WaitKey(Wait::FullPage) : Polled(p);
        ADD_FAILURE() << "did not leave";
      } catch (const ProgramEnd& end) {
        EXPECT_EQ(end.status, 0);
        EXPECT_EQ(end.cause, "");
      }
    }
  }
  // Other keys of the viewer do nothing: "Q" is not "q".
  WatchedPlatform p(Recorded(), 1);
  p.viewerKeys = {"Q", "o", "c"};
  EXPECT_EQ(p.WaitKey(Wait::FullPage), " ");
  EXPECT_EQ(Polled(p), "");
  EXPECT_EQ(Polled(p), "f");
}

}  // namespace
}  // namespace pugnora
