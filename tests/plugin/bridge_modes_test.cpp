// The bridge's sides: a folder that is none refused before the terminal,
// and without a terminal each request served in the folder and answered,
// the bout's transcript on standard output and what was done on standard
// error.
#include "plugin/bridge_modes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bridge/bridge.h"
#include "bridge/dos_screen.h"
#include "console_fixture.h"

namespace pugnora {
namespace {

using testing::FoughtFolder;
using testing::HostFolder;
using testing::kTerminalStatus;
using testing::MemoryConsole;
using testing::ReadBytes;
using testing::WriteBytes;
namespace fs = std::filesystem;

PluginCommandLine Read(const std::vector<std::string>& args) {
  const PluginCommandLine c = ReadPluginCommandLine(args);
  EXPECT_EQ(c.error, "");
  return c;
}

TEST(Bridge, AFolderThatIsNoneIsABadCommandLine) {
  const HostFolder host;
  const fs::path file = host.Plugin() / "card.cnf";
  const fs::path missing = host.Root() / "missing";
  fs::create_symlink(file, host.Root() / "to-card");
  fs::create_symlink(host.Plugin(), host.Root() / "to-plugin");
  struct Case {
    fs::path folder;
    bool refused;
  } cases[] = {
      {file, true},
      {missing, true},
      {host.Root() / "to-card", true},
      {host.Plugin(), false},
      {host.Root() / "to-plugin", false},
  };
  for (const Case& c : cases) {
    MemoryConsole console;
    const int status = Bridge(Read({"--bridge", c.folder.string()}), console.Console());
    EXPECT_EQ(status, c.refused ? 2 : kTerminalStatus) << c.folder;
    EXPECT_EQ(console.err.str(),
              c.refused ? "pugnora: --bridge: no folder '" + c.folder.string() + "' (see --help)\n" : "");
    EXPECT_EQ(console.terminalRuns, c.refused ? 0 : 1) << c.folder;
  }
}

class BridgeWithoutTerminalTest : public ::testing::Test {
 protected:
  // Serves the requests waiting in the folder, then ends. The folder is
  // shown with an escape sequence in its name, as a folder's name may hold.
  int Serve(const std::vector<std::string>& args) {
    std::vector<std::string> all = {"--bridge", host.Plugin().string(), "--transcript"};
    all.insert(all.end(), args.begin(), args.end());
    return BridgeWithoutTerminal(Read(all), {host.Plugin().string() + "/", "/the/plugin\x1b[2J"}, console.Console(),
                                 {[] { return false; }, [] { return false; }});
  }
  // A request of a pugnora.com that lives.
  void Request(const std::string& id) {
    WriteBytes(host.Plugin() / kStubLifeFile, StubSignText(id, 1));
    WriteBytes(host.Plugin() / kRequestFile, "pugnora-bridge 3\r\nrequest " + id + "\r\n");
  }
  std::string Answer() const { return ReadBytes(host.Plugin() / kAnswerFile); }

  HostFolder host;
  MemoryConsole console;
};

TEST_F(BridgeWithoutTerminalTest, ARequestIsFoughtInTheFolderAndAnswered) {
  const FoughtFolder direct;
  Request("0000ABCD");
  EXPECT_EQ(Serve({"--seed", "3"}), 0);
  EXPECT_EQ(Answer(), "pugnora-bridge 3\r\nbout 0000ABCD ok\r\n");
  EXPECT_EQ(console.out.str(), direct.Transcript());
  EXPECT_EQ(ReadBytes(host.Plugin() / "pugnora.txt"), direct.Transcript());
  // The bout's line names the fighters and the result: plugin.res's first.
  const std::string result = ReadBytes(direct.Plugin() / "plugin.res");
  EXPECT_EQ(console.err.str(),
            "pugnora: bridge: waiting for ZEB in /the/plugin\u2190[2J\n"
            "pugnora: bridge: bout 0000ABCD: taken, fought now\n"
            "pugnora: bridge: bout 0000ABCD: results complete: " +
                result.substr(0, result.find('\r')) + "\n");
  EXPECT_EQ(console.outputEnds, 1);
  EXPECT_EQ(console.terminalRuns, 0);
}

TEST_F(BridgeWithoutTerminalTest, OnTheDosScreenTheBoutsFramesAreLeftForPugnoraCom) {
  Request("0000ABCE");
  EXPECT_EQ(Serve({"--dos-screen", "--seed", "3"}), 0);
  EXPECT_EQ(Answer(), "pugnora-bridge 3\r\nbout 0000ABCE ok\r\n");
  EXPECT_EQ(ReadBytes(host.Plugin() / kFrameFile).size(), kFrameBytes);
  EXPECT_NE(console.err.str().find("pugnora: bridge: bout 0000ABCE: taken, fought now in ZEB's window\n"),
            std::string::npos)
      << console.err.str();
}

TEST_F(BridgeWithoutTerminalTest, AFailedBoutIsAnsweredWithItsCause) {
  fs::remove(host.Plugin() / "card.cnf");
  Request("0000ABCF");
  EXPECT_EQ(Serve({}), 0);
  const std::string answer = Answer();
  EXPECT_EQ(answer.rfind("pugnora-bridge 3\r\nbout 0000ABCF failed\r\n", 0), 0u) << answer;
  EXPECT_NE(answer.find("card.cnf"), std::string::npos) << answer;
  EXPECT_NE(console.err.str().find("pugnora: bridge: bout 0000ABCF: failed: "), std::string::npos)
      << console.err.str();
  EXPECT_EQ(console.out.str(), "");
}

// An answer that cannot be written ends the bridge, standard output ended
// all the same.
TEST_F(BridgeWithoutTerminalTest, AnAnswerThatCannotBeWrittenEndsIt) {
  fs::create_directory(host.Plugin() / kAnswerFile);
  Request("0000ABD0");
  EXPECT_EQ(Serve({}), 1);
  EXPECT_NE(console.err.str().find(kAnswerFile), std::string::npos) << console.err.str();
  EXPECT_EQ(console.outputEnds, 1);
  EXPECT_FALSE(fs::exists(host.Plugin() / kTakenRequestFile)) << "no file of the bridge's own stays";
}

TEST_F(BridgeWithoutTerminalTest, StandardOutputThatFailsIsToldAtTheEnd) {
  console.outputFailure = "standard output: No space left on device";
  EXPECT_EQ(Serve({}), 1);
  EXPECT_EQ(console.err.str(),
            "pugnora: bridge: waiting for ZEB in /the/plugin\u2190[2J\n"
            "pugnora: standard output: No space left on device\n");
}

// What the bridge on the terminal prints when it ends, the host's bytes
// still in the PC character set.
TEST(BridgeServed, TellsEachBoutOnALine) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(ServedLines({}), Lines{"The bridge served no bout."});
  EXPECT_EQ(ServedLines({"bout 00000001: results complete: Jos\x82 defeats Max on points."}),
            (Lines{"The bridge served 1 bout:", "  bout 00000001: results complete: Jos\x82 defeats Max on points."}));
  EXPECT_EQ(ServedLines({"bout 00000001: results complete", "bout 00000002: failed: the bridge was stopped"}),
            (Lines{"The bridge served 2 bouts:", "  bout 00000001: results complete",
                   "  bout 00000002: failed: the bridge was stopped"}));
}

}  // namespace
}  // namespace pugnora
