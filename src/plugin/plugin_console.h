#pragma once
// What the plugin's modes speak through: standard output and error as the
// program found them, and the terminal. The program hands in its own; tests
// hand in streams in memory and a terminal that is never opened.
#include <functional>
#include <iosfwd>
#include <string>

#include "terminal/terminal.h"

namespace pugnora {

// A mode's work on the terminal: its status. It may end through the failure
// path (ProgramEnd) instead.
using TerminalWork = std::function<int(Terminal&)>;

struct PluginConsole {
  std::ostream& out;  // standard output
  std::ostream& err;  // standard error
  // Standard output was closed when the program started: what is meant for
  // it has nowhere to go.
  bool outputClosed = false;
  // Ends standard output: "" when everything written to it got there, else
  // the cause. Nothing may be written to `out` after it.
  std::function<std::string()> finishOutput;
  // Runs the work on the terminal and gives the terminal back: its status.
  std::function<int(const TerminalWork&)> onTerminal;
};

// The program's own: std::cout and std::cerr, the terminal through
// OnTerminal. Call after GuardStandardDescriptors.
PluginConsole StandardConsole();

// Tells `line` on standard error `err`, after the program's name.
void TellLine(std::ostream& err, const std::string& line);
// Tells a failure's cause on `err`, if there is one. A cause can quote the
// host's files (a fighter's name, a line of the card) in their PC character
// set: shown as its glyphs, as on the screen, none of their bytes can reach
// the terminal as a command.
void TellCause(std::ostream& err, const std::string& cause);

// The end of a mode that prints on standard output: its status and cause
// (told), or 1 and why when standard output did not take all of what was
// printed (a cause found first is kept).
int EndStandardOutput(const PluginConsole& console, int status, std::string cause);

// Runs `work` on the terminal and gives the terminal back before the cause
// of a failure is told on `err`; without a terminal to draw on, tells why
// and gives kExitCommandLine.
int OnTerminal(const TerminalWork& work, std::ostream& err);

}  // namespace pugnora
