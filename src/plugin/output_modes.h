#pragma once
// The modes without a terminal, which print on standard output instead of
// drawing: the bout told as its transcript, a replay's transcript, and a
// replay's page.
#include "plugin/plugin_command_line.h"
#include "plugin/plugin_console.h"

namespace pugnora {

// --transcript, --replay FILE --transcript and --replay FILE --html PAGE.
// A transcript that has nowhere to go is not fought for: with standard
// output closed, nothing is read, drawn or written. The status, the cause
// told; standard output is ended.
int WithoutTerminal(const PluginCommandLine& c, const PluginConsole& console);

}  // namespace pugnora
