// The tool's own binary and its standard streams: a report that cannot be
// written is a failure with its cause, and text from the card reaches the
// terminal only as safe characters.
#include <gtest/gtest.h>

#include <string>

#include "tool_run.h"

namespace pugnora::odds {
namespace {

using testing::Card;
using testing::Command;
using testing::RunCommand;
using testing::GenericFighter;
using testing::HostFolder;

std::string Tool(const HostFolder& folder, const std::string& options) {
  // The paths stand in single quotes for the shell, but the options are added as they are, so a
  // caller can put redirections among them.
  return std::string(PUGNORA_ODDS_BINARY) + " --card '" + folder.CardPath() + "' --data '" + folder.DataDir() + "' " +
         options;
}

TEST(OddsToolBinary, AReportThatCannotBeWrittenEndsWithStatusOneAndItsCause) {
  HostFolder folder;
  const std::string shard = (folder.Root() / "a.json").string();
  // A real run writes the JSON that the merge cases read. Without it they would fail over their
  // input and not over the output under test, so the test stops here if it fails.
  ASSERT_EQ(RunCommand(Tool(folder, "--bouts 20 --seed 2 --json >'" + shard + "'")).status, 0);
  const std::string merge = std::string(PUGNORA_ODDS_BINARY) + " --merge '" + shard + "'";
  // The order of the redirections matters. "2>&1" first sends errors to the output that RunCommand
  // reads, and only then is standard output turned to /dev/full, where each write fails for lack
  // of space, or closed with ">&-". The other way round the error line would be lost too. The
  // cases cover the table, the JSON, the sweep, the merge and the page, since each must notice the
  // failure.
  struct Case {
    std::string command;
    std::string error;
  } cases[] = {
      {Tool(folder, "--bouts 20 --seed 2") + " 2>&1 >/dev/full", "pugnora-odds: standard output: "},
      {Tool(folder, "--bouts 20 --seed 2 --json") + " 2>&1 >/dev/full", "pugnora-odds: standard output: "},
      {Tool(folder, "--bouts 20 --seed 2 --sweep rounds=1..2") + " 2>&1 >/dev/full", "pugnora-odds: standard output: "},
      {merge + " 2>&1 >/dev/full", "pugnora-odds: standard output: "},
      {merge + " --json 2>&1 >/dev/full", "pugnora-odds: standard output: "},
      {Tool(folder, "--bouts 20 --seed 2 --html -") + " 2>&1 >/dev/full",
       "pugnora-odds: --html: the page could not be written to standard output\n"},
      {Tool(folder, "--bouts 20 --seed 2 --sweep rounds=1..2 --html -") + " 2>&1 >/dev/full",
       "pugnora-odds: --html: the page could not be written to standard output\n"},
      {merge + " --html - 2>&1 >/dev/full", "pugnora-odds: --html: the page could not be written to standard output\n"},
      {merge + " --html - 2>&1 >&-", "pugnora-odds: standard output is closed\n"},
      {Tool(folder, "--bouts 20 --seed 2") + " 2>&1 >&-", "pugnora-odds: standard output is closed\n"},
      {merge + " 2>&1 >&-", "pugnora-odds: standard output is closed\n"},
  };
  for (const Case& c : cases) {
    const Command outcome = RunCommand(c.command);
    EXPECT_EQ(outcome.status, kExitHostData) << c.command;
    // The text after "standard output: " is the system's reason and is left open. The cases ending
    // in a newline are compared to the end of the line.
    EXPECT_EQ(outcome.out.rfind(c.error, 0), 0u) << c.command << "\n" << outcome.out;
    EXPECT_EQ(outcome.out.find('\n'), outcome.out.size() - 1) << c.command << "\n" << outcome.out;
  }
  // The same merge with a working output succeeds, which shows that the failures above come from
  // the output alone.
  EXPECT_EQ(RunCommand(merge + " >/dev/null").status, kExitOk);
}

// A name of escape and control bytes, which a terminal would take as
// commands: it retitles the window and turns the text red.
const std::string kHostileName = "\x1b]0;PWNED\x07\x1b[31m";

TEST(OddsToolBinary, TheCardsBytesReachTheTerminalOnlyAsSafeCharacters) {
  Card card;
  card.f1 = GenericFighter(kHostileName);
  // Built before card.f1 is replaced, so this folder holds the fighter who can fight.
  HostFolder good(card);
  // An endurance that leaves no start health: a failure line naming him.
  card.f1 = GenericFighter(kHostileName, "0", "2000");
  HostFolder failing(card);
  // In a UTF-8 locale the escape byte is shown as an arrow and the bell byte as a bullet; in the C
  // locale, which has neither, both are written out as hex. The printable rest of the name stays
  // as it is.
  struct Case {
    std::string locale;
    std::string shown;
  } cases[] = {
      {"C.UTF-8", "\u2190]0;PWNED\u2022\u2190[31m"},
      {"C", "\\x1B]0;PWNED\\x07\\x1B[31m"},
  };
  for (const Case& c : cases) {
    // LC_ALL overrides the other locale variables, so the result does not depend on the
    // environment the tests run in.
    const std::string env = "env LC_ALL=" + c.locale + " ";
    const Command table = RunCommand(env + Tool(good, "--bouts 5 --seed 1"));
    EXPECT_EQ(table.status, kExitOk) << c.locale;
    EXPECT_EQ(table.out.find('\x1b'), std::string::npos) << c.locale << "\n" << table.out;
    EXPECT_EQ(table.out.rfind(c.shown + " vs ", 0), 0u) << c.locale << "\n" << table.out;

    // Only the error line is captured here, as the table goes to /dev/null. It takes the name by
    // another way than the table does, so it is checked for both control bytes again.
    const Command error = RunCommand(env + Tool(failing, "--bouts 5 --seed 1") + " 2>&1 >/dev/null");
    EXPECT_EQ(error.status, kExitHostData) << c.locale;
    EXPECT_EQ(error.out.find('\x1b'), std::string::npos) << c.locale << "\n" << error.out;
    EXPECT_EQ(error.out.find('\x07'), std::string::npos) << c.locale << "\n" << error.out;
    EXPECT_NE(error.out.find("(" + c.shown + ")"), std::string::npos) << c.locale << "\n" << error.out;
    EXPECT_EQ(error.out.find('\n'), error.out.size() - 1) << c.locale << "\n" << error.out;
  }
}

}  // namespace
}  // namespace pugnora::odds
