// The tool's own binary and its standard streams: a report that cannot be
// written is a failure with its cause, and text from the card reaches the
// terminal only as safe characters.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "tool_run.h"

namespace pugnora::odds {
namespace {

using testing::Card;
using testing::GenericFighter;
using testing::HostFolder;

struct Outcome {
  int status = -1;
  std::string text;  // what the command wrote to the pipe
};

// A shell command's exit status, with what it wrote where it sends it to
// the pipe (its standard error, for "2>&1 >/dev/full").
Outcome Shell(const std::string& command) {
  Outcome outcome;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return outcome;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) outcome.text.append(buffer, n);
  const int status = pclose(pipe);
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

std::string Tool(const HostFolder& folder, const std::string& options) {
  return std::string(PUGNORA_ODDS_BINARY) + " --card '" + folder.CardPath() + "' --data '" + folder.DataDir() + "' " +
         options;
}

TEST(OddsToolBinary, AReportThatCannotBeWrittenEndsWithStatusOneAndItsCause) {
  HostFolder folder;
  const std::string shard = (folder.Root() / "a.json").string();
  ASSERT_EQ(Shell(Tool(folder, "--bouts 20 --seed 2 --json >'" + shard + "'")).status, 0);
  const std::string merge = std::string(PUGNORA_ODDS_BINARY) + " --merge '" + shard + "'";
  struct Case {
    std::string command;
    std::string error;
  } cases[] = {
      {Tool(folder, "--bouts 20 --seed 2") + " 2>&1 >/dev/full", "pugnora-odds: standard output: "},
      {Tool(folder, "--bouts 20 --seed 2 --json") + " 2>&1 >/dev/full", "pugnora-odds: standard output: "},
      {Tool(folder, "--bouts 20 --seed 2 --sweep rounds=1..2") + " 2>&1 >/dev/full", "pugnora-odds: standard output: "},
      {merge + " 2>&1 >/dev/full", "pugnora-odds: standard output: "},
      {merge + " --json 2>&1 >/dev/full", "pugnora-odds: standard output: "},
      {Tool(folder, "--bouts 20 --seed 2") + " 2>&1 >&-", "pugnora-odds: standard output is closed\n"},
      {merge + " 2>&1 >&-", "pugnora-odds: standard output is closed\n"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = Shell(c.command);
    EXPECT_EQ(outcome.status, kExitHostData) << c.command;
    EXPECT_EQ(outcome.text.rfind(c.error, 0), 0u) << c.command << "\n" << outcome.text;
    EXPECT_EQ(outcome.text.find('\n'), outcome.text.size() - 1) << c.command << "\n" << outcome.text;
  }
  EXPECT_EQ(Shell(merge + " >/dev/null").status, kExitOk);
}

// A name of escape and control bytes, which a terminal would take as
// commands: it retitles the window and turns the text red.
const std::string kHostileName = "\x1b]0;PWNED\x07\x1b[31m";

TEST(OddsToolBinary, TheCardsBytesReachTheTerminalOnlyAsSafeCharacters) {
  Card card;
  card.f1 = GenericFighter(kHostileName);
  HostFolder good(card);
  // An endurance that leaves no start health: a failure line naming him.
  card.f1 = GenericFighter(kHostileName, "0", "2000");
  HostFolder failing(card);
  struct Case {
    std::string locale;
    std::string shown;
  } cases[] = {
      {"C.UTF-8", "\u2190]0;PWNED\u2022\u2190[31m"},
      {"C", "\\x1B]0;PWNED\\x07\\x1B[31m"},
  };
  for (const Case& c : cases) {
    const std::string env = "env LC_ALL=" + c.locale + " ";
    const Outcome table = Shell(env + Tool(good, "--bouts 5 --seed 1"));
    EXPECT_EQ(table.status, kExitOk) << c.locale;
    EXPECT_EQ(table.text.find('\x1b'), std::string::npos) << c.locale << "\n" << table.text;
    EXPECT_EQ(table.text.rfind(c.shown + " vs ", 0), 0u) << c.locale << "\n" << table.text;

    const Outcome error = Shell(env + Tool(failing, "--bouts 5 --seed 1") + " 2>&1 >/dev/null");
    EXPECT_EQ(error.status, kExitHostData) << c.locale;
    EXPECT_EQ(error.text.find('\x1b'), std::string::npos) << c.locale << "\n" << error.text;
    EXPECT_EQ(error.text.find('\x07'), std::string::npos) << c.locale << "\n" << error.text;
    EXPECT_NE(error.text.find("(" + c.shown + ")"), std::string::npos) << c.locale << "\n" << error.text;
    EXPECT_EQ(error.text.find('\n'), error.text.size() - 1) << c.locale << "\n" << error.text;
  }
}

}  // namespace
}  // namespace pugnora::odds
