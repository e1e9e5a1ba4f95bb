// Whether anyone reads what a bout tells, and polls on a platform without
// keys between its waits.
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <string>

#include "replay/unattended.h"
#include "test_platform.h"

namespace pugnora {
namespace {

using testing::TestPlatform;

// A bout is told where its screen draws, its result files are kept or a
// transcript listens; only where none of them is, nobody reads it.
TEST(Platform, ABoutIsToldWhereAnythingOfItIsRead) {
  struct Case {
    const char* platform;
    bool drawing;
    bool keepsResults;
    bool toldWithout;  // without a transcript
  } cases[] = {
      {"a screen that draws, result files kept", true, true, true},
      {"a quiet screen, result files kept", false, true, true},
      {"a screen that draws, no result files", true, false, true},
      {"a quiet screen, no result files", false, false, false},
  };
  for (const Case& c : cases) {
    TestPlatform keeping(c.drawing);
    UnattendedPlatform dropping(false, c.drawing);
    Platform& p = c.keepsResults ? static_cast<Platform&>(keeping) : dropping;
    EXPECT_EQ(p.Told(), c.toldWithout) << c.platform;
    Transcript transcript;
    p.AttachTranscript(&transcript);
    EXPECT_TRUE(p.Told()) << c.platform << ", a transcript attached";
    p.AttachTranscript(nullptr);
    EXPECT_EQ(p.Told(), c.toldWithout) << c.platform << ", the transcript gone";
  }
}

// Polls of a platform that has no keys between its waits ask no keyboard
// and find no key, whatever the last key was; they are counted all the
// same, and kept in a log once one is attached.
TEST(Platform, APollWithoutKeysBetweenWaitsOnlyCounts) {
  UnattendedPlatform p(false, false);
  std::string key = "f";
  for (int i = 0; i < 3; ++i) p.PollKey(key);
  EXPECT_EQ(key, "");
  EXPECT_EQ(p.Polls(), 3u);
  BoutLog log;
  p.AttachLog(&log);
  key = "f";
  p.PollKey(key);
  p.PollKey(key);
  EXPECT_EQ(key, "");
  EXPECT_EQ(log.polls, 2u);
  EXPECT_TRUE(log.keys.empty());
  p.AttachLog(nullptr);
  p.PollKey(key);
  EXPECT_EQ(p.Polls(), 1u);
  EXPECT_EQ(log.polls, 2u);
}

}  // namespace
}  // namespace pugnora
