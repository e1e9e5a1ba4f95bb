#pragma once
// The two sides of the bridge: on the terminal, which shows what the bridge
// waits for and fights each bout there or on pugnora.com's screen; and
// without one, for tests, the bouts' transcripts on standard output and
// what the bridge does on standard error.
#include <functional>
#include <string>

#include "plugin/plugin_command_line.h"
#include "plugin/plugin_console.h"

namespace pugnora {

// Where the bridge serves: its folder as the platform takes it (empty for
// the current one, else ending in '/'), and as the person knows it.
struct BridgePlace {
  std::string folder;
  std::string shown;
};

// --bridge [FOLDER]: a FOLDER that is not a folder is a bad command line,
// refused before the terminal is touched; otherwise the bridge serves there
// on the terminal until the person quits, or with --transcript without one
// until the program is stopped. The status.
int Bridge(const PluginCommandLine& c, const PluginConsole& console);

// The side on the terminal, in `place`.
int BridgeOnTerminal(const PluginCommandLine& c, const BridgePlace& place, const PluginConsole& console);

// The side without a terminal, in `place`; `wait` waits for the next look
// for a request, false when the bridge is to end. Standard output is ended.
int BridgeWithoutTerminal(const PluginCommandLine& c, const BridgePlace& place, const PluginConsole& console,
                          const std::function<bool()>& wait);

}  // namespace pugnora
