#pragma once
// The two sides of the bridge: on the terminal, which shows what the bridge
// waits for and fights each bout there or on pugnora.com's screen, and when
// it ends tells the bouts it served; and without one, for tests, the bouts'
// transcripts on standard output and what the bridge does on standard
// error. A signal that asks the program to stop is held back until the
// bout under way is answered.
#include <functional>
#include <string>
#include <vector>

#include "plugin/plugin_command_line.h"
#include "plugin/plugin_console.h"

namespace pugnora {

// Where the bridge serves: its folder as the platform takes it (empty for
// the current one, else ending in '/'), and as the person knows it, in the
// PC character set.
struct BridgePlace {
  std::string folder;
  std::string shown;
};

// How a side of the bridge waits and stops: `wait` waits for the next look
// for a request, false when the bridge is to end; `stopping`, whether it
// was asked to stop.
struct BridgeTimes {
  std::function<bool()> wait;
  std::function<bool()> stopping;
};

// --bridge [FOLDER]: a FOLDER that is not a folder is a bad command line,
// refused before the terminal is touched; otherwise the bridge serves there
// on the terminal until the person quits, or with --transcript without one
// until the program is stopped. The status; stopped by a signal, the
// program ends as the signal ends it once the bout under way is answered.
int Bridge(const PluginCommandLine& c, const PluginConsole& console);

// The same for a caller that holds the signals itself: the bridge serves
// until `stopping` says so (or the person quits), and the status is given
// back however it ended.
int ServeBridge(const PluginCommandLine& c, const PluginConsole& console, const std::function<bool()>& stopping);

// The side without a terminal, in `place`. Standard output is ended.
int BridgeWithoutTerminal(const PluginCommandLine& c, const BridgePlace& place, const PluginConsole& console,
                          const BridgeTimes& times);

// What the terminal side prints when it ends: the bouts it served, a line
// each, after a line that counts them (in the PC character set).
std::vector<std::string> ServedLines(const std::vector<std::string>& served);

}  // namespace pugnora
