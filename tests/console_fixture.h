#pragma once
// The plugin's console in memory: what the modes print is kept, the end of
// standard output is counted and gives what a test sets, and the terminal
// is only asked for, never opened.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "host_on_disk.h"
#include "plugin/plugin_console.h"
#include "replay/recorded_run.h"

namespace pugnora::testing {

// What the terminal that is asked for gives back, as no mode would.
inline constexpr int kTerminalStatus = 42;

struct MemoryConsole {
  std::ostringstream out;
  std::ostringstream err;
  bool outputClosed = false;
  std::string outputFailure;  // what ending standard output gives
  int outputEnds = 0;
  int terminalRuns = 0;

  PluginConsole Console() {
    return {out, err, outputClosed,
            [this] {
              ++outputEnds;
              return outputFailure;
            },
            [this](const TerminalWork&) {
              ++terminalRuns;
              return kTerminalStatus;
            }};
  }
};

// A host installation whose bout was fought once, without a terminal and
// with seed 3: its replay and transcript lie beside the result files.
class FoughtFolder : public HostFolder {
 public:
  FoughtFolder() {
    std::ostringstream transcript;
    std::string cause;
    std::vector<std::string> notes;
    EXPECT_EQ(RunWithoutTerminal(3, false, transcript, cause, notes, Plugin().string() + "/"), 0) << cause;
    EXPECT_EQ(notes, std::vector<std::string>{});
  }
  std::string Replay() const { return (Plugin() / "pugnora.replay").string(); }
  std::string Transcript() const { return ReadBytes(Plugin() / "pugnora.txt"); }
};

}  // namespace pugnora::testing
