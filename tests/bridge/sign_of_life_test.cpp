// The watch over a bout the bridge serves, on a clock the test moves: the
// bridge's sign of life renewed once a second, pugnora.com's read and the
// bout ended five seconds after its last renewal, or at once when it was
// given up or the bridge was asked to stop; the bout's waits made in steps
// with a look after each.
#include "bridge/sign_of_life.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <vector>

#include "host_on_disk.h"
#include "platform/platform.h"
#include "test_platform.h"

namespace pugnora {
namespace {

using testing::ExpectProgramEnd;
using testing::HostFolder;
using testing::ReadBytes;
using testing::WriteBytes;
namespace fs = std::filesystem;
using std::chrono::milliseconds;

class WatchedBout : public ::testing::Test {
 protected:
  WatchedBout() { Renew(); }

  BoutWatch::Parts Parts(bool screen = false) {
    return {host.Plugin().string() + "/", "0000ABCD", screen, [this] { return now; }, [this] { return stop; }};
  }
  fs::path Path(const std::string& name) const { return host.Plugin() / name; }
  // pugnora.com's renewal of its sign.
  void Renew() { WriteBytes(Path(kStubLifeFile), StubSignText("0000ABCD", ++ticks)); }
  void Pass(milliseconds time) { now += time; }
  // The cause of the end of the bout that a look brings, or "".
  std::string LookEnds(BoutWatch& watch) {
    try {
      watch.Look();
    } catch (const ProgramEnd& end) {
      return end.cause;
    }
    return "";
  }

  HostFolder host;
  SteadyTime now{};
  bool stop = false;
  std::uint32_t ticks = 0;
};

TEST_F(WatchedBout, TheBridgesAnswerIsRenewedOnceASecond) {
  BoutWatch watch(Parts());
  watch.Begin();
  const std::string first = ReadBytes(Path(kAnswerFile));
  EXPECT_TRUE(first.starts_with("pugnora-bridge 3\r\nbout 0000ABCD taken ")) << first;
  std::vector<std::string> answers = {first};
  for (int step = 1; step <= 20; ++step) {
    Pass(milliseconds(250));
    if (step % 4 == 0) Renew();
    EXPECT_EQ(LookEnds(watch), "");
    if (ReadBytes(Path(kAnswerFile)) != answers.back()) answers.push_back(ReadBytes(Path(kAnswerFile)));
  }
  EXPECT_EQ(answers.size(), 6u) << "a new answer at every second of five";
  for (const std::string& answer : answers) EXPECT_EQ(answer.size(), first.size()) << answer;

  BoutWatch onScreen(Parts(true));
  onScreen.Begin();
  EXPECT_TRUE(ReadBytes(Path(kAnswerFile)).starts_with("pugnora-bridge 3\r\nbout 0000ABCD screen "));
}

TEST_F(WatchedBout, APugnoraComThatGoesQuietForFiveSecondsIsGone) {
  BoutWatch watch(Parts());
  ASSERT_EQ(watch.AtTake(), "");
  watch.Begin();
  // Renewed for a while, then nothing more.
  for (int second = 0; second < 10; ++second) {
    Pass(milliseconds(1000));
    Renew();
    ASSERT_EQ(LookEnds(watch), "") << second;
  }
  Pass(milliseconds(5000));
  EXPECT_EQ(LookEnds(watch), "");
  Pass(milliseconds(200));
  EXPECT_EQ(LookEnds(watch), "no sign of life from pugnora.com for 5 seconds: DOSBox was closed, or stopped");
  EXPECT_EQ(watch.StubGone(), "no sign of life from pugnora.com for 5 seconds: DOSBox was closed, or stopped");
}

// pugnora.com takes its sign away when it ends: the bout ends at the next
// look, and so it does when another request's pugnora.com took the folder.
TEST_F(WatchedBout, APugnoraComThatEndedOrGaveWayEndsTheBoutAtOnce) {
  const struct {
    const char* name;
    std::function<void()> arrange;
    const char* cause;
  } cases[] = {
      {"gave up", [this] { fs::remove(Path(kStubLifeFile)); }, "pugnora.com has given up the bout"},
      {"another request",
       [this] { WriteBytes(Path(kStubLifeFile), StubSignText("0000BEEF", 1)); },
       "pugnora.com now waits for another request (0000BEEF)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Renew();
    BoutWatch watch(Parts());
    ASSERT_EQ(watch.AtTake(), "");
    watch.Begin();
    c.arrange();
    Pass(milliseconds(200));
    EXPECT_EQ(LookEnds(watch), c.cause);
    EXPECT_EQ(watch.StubGone(), c.cause);
  }
}

TEST_F(WatchedBout, ABridgeAskedToStopEndsTheBoutAtTheNextLook) {
  BoutWatch watch(Parts());
  watch.Begin();
  stop = true;
  EXPECT_EQ(LookEnds(watch), "") << "a look right after the last one does nothing";
  Pass(milliseconds(200));
  EXPECT_EQ(LookEnds(watch), "the bridge was stopped");
  EXPECT_EQ(watch.StubGone(), "");
}

// The sign's age counts from when it was written, not from when the bridge
// first read it.
TEST_F(WatchedBout, ASignWrittenSecondsAgoLeavesTheRestOfTheFiveSeconds) {
  fs::last_write_time(Path(kStubLifeFile), fs::file_time_type::clock::now() - std::chrono::seconds(3));
  BoutWatch watch(Parts());
  ASSERT_EQ(watch.AtTake(), "");
  watch.Begin();
  Pass(milliseconds(1600));
  EXPECT_EQ(LookEnds(watch), "");
  Pass(milliseconds(600));
  EXPECT_NE(LookEnds(watch), "");
}

TEST_F(WatchedBout, ABoutsWaitsAreMadeInStepsWithALookAfterEach) {
  BoutWatch watch(Parts());
  watch.Begin();
  std::vector<long> slept;
  WatchedPause(watch, 250000, [&](long microseconds) {
    slept.push_back(microseconds);
    Pass(milliseconds(microseconds / 1000));
    Renew();
  });
  EXPECT_EQ(slept, (std::vector<long>{100000, 100000, 50000}));
  WatchedPause(watch, 0, [&](long microseconds) { slept.push_back(microseconds); });
  EXPECT_EQ(slept.size(), 3u);

  int polls = 0;
  const std::string key = WatchedWait(
      watch, [&] { return ++polls < 4 ? "" : "x"; }, [&] { Pass(milliseconds(100)); });
  EXPECT_EQ(key, "x");
  EXPECT_EQ(polls, 4);
  // A wait that nobody answers ends with the bout once pugnora.com is gone.
  fs::remove(Path(kStubLifeFile));
  EXPECT_EQ(ExpectProgramEnd([&] { WatchedWait(watch, [] { return ""; }, [&] { Pass(milliseconds(100)); }); }).cause,
            "pugnora.com has given up the bout");
}

TEST_F(WatchedBout, AnAnswerThatCannotBeRenewedEndsTheBout) {
  fs::create_directory(Path(kAnswerFile));
  BoutWatch watch(Parts());
  EXPECT_EQ(ExpectProgramEnd([&] { watch.Begin(); }).cause, "PUGNORA.ANS: Is a directory");
}

}  // namespace
}  // namespace pugnora
