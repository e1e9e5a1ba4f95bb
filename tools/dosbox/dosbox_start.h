#pragma once
// pugnora-dosbox on Windows: ZEB, installed in ZEBDIR, started in DOSBox
// with the player's own configuration and then only what the bridge needs,
// and the bridge in this console until DOSBox exits; or, with
// --install-stub, only pugnora.com put into ZEB's plugin folder. The same
// command line as the start on Linux (tools/pugnora-dosbox), and --dosbox
// PROGRAM for a DOSBox that is not where its installer puts it.
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "plugin/plugin_console.h"

namespace pugnora::dosbox {

struct StartCommandLine {
  StandardFlags flags;
  bool installStub = false;  // --install-stub
  bool dosScreen = false;    // --dos-screen
  std::string conf;          // --conf FILE: the player's DOSBox configuration
  std::string dosbox;        // --dosbox PROGRAM
  std::string host = "ZEB.EXE";
  std::string plugin = "pugnora";
  std::string stub = "PUGNORA.EXE";
  std::string zebdir;
  std::string error;  // one line saying what is wrong; empty when all is well
};

// Reads `args` (without the program's name).
StartCommandLine ReadStartCommandLine(const std::vector<std::string>& args);
std::string StartHelpText();

// Does what `c` asks, its words on `console`; the status: 0, 1 when it
// could not (the cause told), 2 for a bad command line. Stopped by Ctrl+C,
// the program ends as Ctrl+C ends it once the bout under way is answered.
int RunStart(const StartCommandLine& c, const PluginConsole& console);

}  // namespace pugnora::dosbox
