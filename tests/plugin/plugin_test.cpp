// The plugin as a whole: the command line read before anything else, the
// flags, and each mode reached from its options.
#include "plugin/plugin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console_fixture.h"
#include "plugin/plugin_command_line.h"
#include "util/version.h"

namespace pugnora {
namespace {

using testing::FoughtFolder;
using testing::kTerminalStatus;
using testing::MemoryConsole;

// The stray card.cnf comes after a valid --seed pair, and the whole command line is refused for
// it: status 2, one line on standard error, no terminal run and no end of output.
TEST(RunPlugin, ABadCommandLineIsToldBeforeAnythingElse) {
  MemoryConsole console;
  EXPECT_EQ(RunPlugin({"--seed", "3", "card.cnf"}, console.Console()), 2);
  EXPECT_EQ(console.err.str(), "pugnora: unexpected argument 'card.cnf' (see --help)\n");
  EXPECT_EQ(console.out.str(), "");
  EXPECT_EQ(console.terminalRuns, 0);
  EXPECT_EQ(console.outputEnds, 0);
}

// In the last case -h wins over --replay. The file named there does not exist, yet the status is 0
// and standard error stays empty, so the help must not depend on the replay being readable.
TEST(RunPlugin, TheFlagsPrintOnStandardOutputAndEndIt) {
  struct Case {
    std::vector<std::string> args;
    std::string printed;
  } cases[] = {
      {{"--help"}, PluginHelpText()},
      {{"--version"}, "pugnora " + std::string(kVersion) + "\n"},
      {{"--replay", "missing.replay", "-h"}, PluginHelpText()},
  };
  for (const Case& c : cases) {
    MemoryConsole console;
    EXPECT_EQ(RunPlugin(c.args, console.Console()), 0) << c.args[0];
    EXPECT_EQ(console.out.str(), c.printed) << c.args[0];
    EXPECT_EQ(console.err.str(), "") << c.args[0];
    EXPECT_EQ(console.outputEnds, 1) << c.args[0];
    EXPECT_EQ(console.terminalRuns, 0) << c.args[0];
  }
}

// The same flag returns 0 above. Here the console says its output failed, and the status has to
// become 1, with the console's own text told behind the program's name.
TEST(RunPlugin, AFlagWhoseOutputWasNotTakenFails) {
  MemoryConsole console;
  console.outputFailure = "standard output: No space left on device";
  EXPECT_EQ(RunPlugin({"--version"}, console.Console()), 1);
  EXPECT_EQ(console.err.str(), "pugnora: standard output: No space left on device\n");
}

// The modes that need the terminal ask for it once; the others never do.
TEST(RunPlugin, EachModeFromItsOptions) {
  const FoughtFolder host;
  const std::string folder = host.Plugin().string();
  struct Case {
    std::vector<std::string> args;
    int terminalRuns;
  } cases[] = {
      {{}, 1},
      {{"--seed", "3"}, 1},
      {{"--replay", host.Replay()}, 1},
      {{"--bridge", folder}, 1},
      {{"--bridge", folder, "--dos-screen"}, 1},
      {{"--replay", host.Replay(), "--transcript"}, 0},
      {{"--replay", host.Replay(), "--html", "-"}, 0},
  };
  for (const Case& c : cases) {
    MemoryConsole console;
    // A terminal mode has to hand kTerminalStatus back unchanged and leave standard output empty.
    // With --transcript or --html - the result goes to standard output instead, so something must
    // be there and the status is 0.
    const int status = RunPlugin(c.args, console.Console());
    EXPECT_EQ(console.terminalRuns, c.terminalRuns) << c.args.size();
    EXPECT_EQ(status, c.terminalRuns == 1 ? kTerminalStatus : 0) << c.args.size() << console.err.str();
    EXPECT_EQ(console.out.str().empty(), c.terminalRuns == 1) << c.args.size();
  }
}

}  // namespace
}  // namespace pugnora
