#pragma once
// The plugin's command line. The host starts the plugin without arguments,
// which fights the bout; the flags are for a person at the shell.
#include <string>
#include <vector>

#include "driver/command_line.h"

namespace pugnora {

struct PluginCommandLine {
  StandardFlags flags;
  std::string error;  // one line saying what is wrong; empty when all is well
};

// Reads `args` (without the program's name). It reads no file and does not
// touch the terminal.
PluginCommandLine ReadPluginCommandLine(const std::vector<std::string>& args);

// The text of --help.
std::string PluginHelpText();

}  // namespace pugnora
