#pragma once
// The plugin as a whole: the command line in, the mode it asks for run on
// the console, and the exit status.
#include <string>
#include <vector>

#include "plugin/plugin_console.h"

namespace pugnora {

// Runs the plugin on `args` (without the program's name). The command line
// is read before anything touches the terminal or a file: a bad one and the
// flags end the run without either.
int RunPlugin(const std::vector<std::string>& args, const PluginConsole& console);

}  // namespace pugnora
