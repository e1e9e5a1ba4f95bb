/*
 * Reads the command line once and hands the run to the first mode that matches. The order of the
 * tests matters, since the options of one mode may also be set for another.
 */
#include "plugin/plugin.h"

#include <ostream>

#include "cli/command_line.h"
#include "plugin/bridge_modes.h"
#include "plugin/output_modes.h"
#include "plugin/plugin_command_line.h"
#include "plugin/terminal_modes.h"

namespace pugnora {

int RunPlugin(const std::vector<std::string>& args, const PluginConsole& console) {
  const PluginCommandLine c = ReadPluginCommandLine(args);
  if (!c.error.empty()) {
    TellLine(console.err, c.error + " (see --help)");
    return kExitCommandLine;
  }
  if (c.flags.help) {
    console.out << PluginHelpText();
    return EndStandardOutput(console, 0, "");
  }
  if (c.flags.version) {
    console.out << VersionLine("pugnora") + "\n";
    return EndStandardOutput(console, 0, "");
  }
  // Tested before --transcript, which may go with --bridge and then means a bridge without a
  // terminal.
  if (c.bridgeFolder) return Bridge(c, console);
  if (c.historyFolder) return ListHistory(*c.historyFolder, console);
  // Must come before WatchReplay: with --replay FILE --transcript the path is set too, and the
  // bout would be drawn instead of printed.
  if (c.transcript || !c.pagePath.empty()) return WithoutTerminal(c, console);
  if (!c.replayPath.empty()) return WatchReplay(c.replayPath, console);
  return FightBout(BoutSeed(c), console);
}

}  // namespace pugnora
