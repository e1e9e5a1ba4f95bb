// The modes on the terminal: a replay is read and checked whole before the
// terminal is asked for.
#include "plugin/terminal_modes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "console_fixture.h"

namespace pugnora {
namespace {

using testing::FoughtFolder;
using testing::kTerminalStatus;
using testing::MemoryConsole;
using testing::ReadBytes;
using testing::WriteBytes;

// "line N", N the number of the line that `before` leaves off in.
std::string LineAfter(const std::string& before) {
  return "line " + std::to_string(std::count(before.begin(), before.end(), '\n') + 1);
}

TEST(WatchReplay, ADamagedReplayIsRefusedWithoutTheTerminal) {
  const FoughtFolder host;
  const std::string good = ReadBytes(host.Replay());
  const std::string cut = good.substr(0, 200);
  std::string changed = good;
  ASSERT_NE(good.find("Alpha"), std::string::npos);
  changed[good.find("Alpha")] = 'O';
  struct Case {
    std::optional<std::string> bytes;  // none: no file at all
    std::string message;
  } cases[] = {
      {cut, LineAfter(cut) + ": the line has no end: the replay is cut short"},
      {changed, LineAfter(good.substr(0, good.rfind("\ncheck ") + 1)) +
                    ": the checksum does not match: the replay has been changed or damaged"},
      {"", "line 1: the file is empty: not a replay"},
      {std::nullopt, "No such file or directory"},
  };
  const std::string bad = (host.Root() / "bad.replay").string();
  for (const Case& c : cases) {
    std::filesystem::remove(bad);
    if (c.bytes) WriteBytes(bad, *c.bytes);
    MemoryConsole console;
    EXPECT_EQ(WatchReplay(bad, console.Console()), 2) << c.message;
    EXPECT_EQ(console.err.str(), "pugnora: " + bad + ": " + c.message + "\n");
    EXPECT_EQ(console.terminalRuns, 0) << c.message;
  }
}

TEST(WatchReplay, AnIntactReplayGoesToTheTerminal) {
  const FoughtFolder host;
  MemoryConsole console;
  EXPECT_EQ(WatchReplay(host.Replay(), console.Console()), kTerminalStatus);
  EXPECT_EQ(console.terminalRuns, 1);
  EXPECT_EQ(console.err.str(), "");
  EXPECT_EQ(console.out.str(), "");
}

}  // namespace
}  // namespace pugnora
