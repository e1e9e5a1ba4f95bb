#pragma once
// The modes without a terminal, which print on standard output instead of
// drawing: the bout told as its transcript, a replay's transcript, a
// replay's page, and the list of the bouts kept.
#include <string>

#include "plugin/plugin_command_line.h"
#include "plugin/plugin_console.h"

namespace pugnora {

// --transcript, --replay FILE --transcript and --replay FILE --html PAGE.
// A transcript that has nowhere to go is not fought for: with standard
// output closed, nothing is read, drawn or written. The status, the cause
// told; standard output is ended.
int WithoutTerminal(const PluginCommandLine& c, const PluginConsole& console);

// --history [FOLDER]: the bouts kept in the history of the plugin folder
// `folder` ("" for the current one), newest first, one line each: when it
// was kept, its fighters, its result and its replay's path. A `folder` that
// is not a folder is a bad command line. The status.
int ListHistory(const std::string& folder, const PluginConsole& console);

}  // namespace pugnora
