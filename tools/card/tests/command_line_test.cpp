// The command line: help for the tool and each command, and one error line
// with status 2 for anything else it cannot take.
#include <gtest/gtest.h>

#include "card_folder.h"

namespace pugnora::card {
namespace {

// Asking for help must succeed wherever it stands among the arguments, even after an unknown
// option or command. In that case the command named first still decides which help is printed, and
// without a known command it is the tool's own.
TEST(CommandLine, HelpIsPrintedForTheToolAndEachCommand) {
  struct Case {
    std::vector<std::string> args;
    const char* start;
  };
  const Case cases[] = {
      {{"--help"}, "Usage: pugnora-card show [--card PATH] [--data DIR] [--json]\n       pugnora-card make"},
      {{"-h"}, "Usage: pugnora-card show [--card PATH] [--data DIR] [--json]\n       pugnora-card make"},
      {{"show", "--help"}, "Usage: pugnora-card show [--card PATH] [--data DIR] [--json]\n\nPrints"},
      {{"make", "--help"}, "Usage: pugnora-card make FILE.json [--data DIR] [-o PATH]\n"},
      {{"make", "bout.json", "-h"}, "Usage: pugnora-card make FILE.json [--data DIR] [-o PATH]\n"},
      {{"roster", "--help"}, "Usage: pugnora-card roster [--data DIR] [--json]\n"},
      // Help wins over every other argument.
      {{"show", "--frobnicate", "--help"}, "Usage: pugnora-card show [--card PATH] [--data DIR] [--json]\n\nPrints"},
      {{"--version", "fight", "-h"}, "Usage: pugnora-card show [--card PATH] [--data DIR] [--json]\n       pugnora-card make"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front() + " " + c.args.back());
    const testing::ToolRun run = testing::RunTool(c.args);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // Finding the text at position 0 makes this a test of the beginning only, so the rest of a
    // help text can change freely.
    EXPECT_EQ(run.out.rfind(c.start, 0), 0u) << run.out;
  }
}

// The error text is compared whole, so an added second line or a changed suggestion fails the
// case. Files such as a.json are never created here: the command line has to be refused before a
// missing file could be reported.
TEST(CommandLine, AnythingElseIsOneErrorLine) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  // A near miss gets a suggestion and a distant word such as 'fight' gets none. An option is
  // judged by its command, so --card is unknown to roster although show takes it. An empty value
  // after "=" counts as missing, while an empty argument of its own is reported as needing a path
  // or folder.
  const Case cases[] = {
      {{}, "a command is needed: show, make or roster (see --help)"},
      {{"fight"}, "unknown command 'fight' (see --help)"},
      {{"shw"}, "unknown command 'shw'; did you mean 'show'? (see --help)"},
      {{"rooster", "--json"}, "unknown command 'rooster'; did you mean 'roster'? (see --help)"},
      {{"show", "--frobnicate"}, "unknown option '--frobnicate' (see --help)"},
      {{"show", "--jsno"}, "unknown option '--jsno'; did you mean '--json'? (see --help)"},
      {{"make", "a.json", "--ouptut=card.cnf"}, "unknown option '--ouptut=card.cnf'; did you mean '--output'? (see --help)"},
      {{"roster", "--card", "card.cnf"}, "unknown option '--card' (see --help)"},
      {{"--verison"}, "unknown option '--verison'; did you mean '--version'? (see --help)"},
      {{"show", "--card"}, "--card: 1 required PATH missing (see --help)"},
      {{"show", "--card", ""}, "--card needs a path (see --help)"},
      {{"roster", "--data="}, "--data: 1 required DIR missing (see --help)"},
      {{"roster", "--data", ""}, "--data needs a folder (see --help)"},
      {{"make"}, "FILE is required (see --help)"},
      {{"make", "a.json", "-o", ""}, "-o needs a path (see --help)"},
      {{"make", "a.json", "b.json"}, "unexpected argument 'b.json' (see --help)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    const testing::ToolRun run = testing::RunTool(c.args);
    EXPECT_EQ(run.status, 2);
    // Nothing may reach standard output on an error, where a reader expects a card or JSON.
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, std::string("pugnora-card: ") + c.error + "\n");
  }
}

}  // namespace
}  // namespace pugnora::card
