#include "plugin/plugin_console.h"

#include <exception>
#include <iostream>

#include "cli/command_line.h"
#include "os/standard_streams.h"
#include "platform/platform.h"
#include "util/cp437.h"

namespace pugnora {

PluginConsole StandardConsole() {
  // Standard output is flushed and checked once, at its end: telling a
  // cause must not flush it on the way, as a stream tied to it would.
  std::cerr.tie(nullptr);
  return {std::cout, std::cerr, StandardOutputWasClosed(), FinishStandardOutput,
          [](const TerminalWork& work) { return OnTerminal(work, std::cerr); }};
}

// One write for the whole line, so that what other programs write to the
// same standard error never lands inside it.
void TellLine(std::ostream& err, const std::string& line) { err << "pugnora: " + line + "\n"; }

void TellCause(std::ostream& err, const std::string& cause) {
  if (cause.empty()) return;
  std::string shown;
  AppendCp437AsUtf8(shown, cause);
  TellLine(err, shown);
}

int EndStandardOutput(const PluginConsole& console, int status, std::string cause) {
  const std::string output = console.finishOutput();
  if (!output.empty()) {
    if (status == 0) status = 1;
    if (cause.empty()) cause = output;
  }
  TellCause(console.err, cause);
  return status;
}

int OnTerminal(const TerminalWork& work, std::ostream& err) {
  if (const std::string unavailable = Terminal::Unavailable(); !unavailable.empty()) {
    TellCause(err, unavailable);
    return kExitCommandLine;
  }
  Terminal terminal;
  int status = 1;
  std::string cause;
  try {
    status = work(terminal);
  } catch (const ProgramEnd& end) {
    status = end.status;
    cause = end.cause;
  } catch (const std::exception& e) {
    cause = e.what();
  }
  terminal.Restore();
  TellCause(err, cause);
  return status;
}

}  // namespace pugnora
