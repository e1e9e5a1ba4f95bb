// The plugin: started by the host in its folder, it fights the bout on the
// match card and leaves the result files behind. A person at the shell can
// ask it for its usage or version instead.
#include <cstdio>
#include <exception>
#include <string>

#include "driver/match_flow.h"
#include "driver/plugin_command_line.h"
#include "platform/cp437.h"
#include "platform/random_source.h"
#include "platform/system_platform.h"
#include "platform/terminal.h"

namespace {

// A cause can quote the host's files (a fighter's name, a line of the card)
// in their PC character set: shown as its glyphs, as on the screen, none of
// their bytes can reach the terminal as a command.
std::string PrintableText(const std::string& text) {
  std::string shown;
  for (unsigned char c : text) {
    if (c >= 32 && c < 127) {
      shown += static_cast<char>(c);
    } else {
      shown += pugnora::Utf8Of(pugnora::Cp437ToUnicode(c));
    }
  }
  return shown;
}

// The run the host starts: the bout on the terminal, the result files, and
// the cause of a failure on standard error once the terminal is restored.
int FightBout() {
  using namespace pugnora;
  if (!Terminal::Available()) {
    std::fprintf(stderr, "pugnora: standard input and output must be a terminal\n");
    return 2;
  }
  Terminal terminal;
  int status = 1;
  std::string cause;
  {
    SystemPlatform platform(terminal, SeedFromTimeOfDay());
    Bout bout;
    bout.platform = &platform;
    try {
      RunMatch(bout);
      status = 0;
    } catch (const ProgramEnd& end) {
      status = end.status;
      cause = end.cause;
    } catch (const std::exception& e) {
      cause = e.what();
    }
  }  // result files are closed here
  terminal.Restore();
  if (!cause.empty()) std::fprintf(stderr, "pugnora: %s\n", PrintableText(cause).c_str());
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace pugnora;
  // Read before anything touches the terminal or a file: a bad command line
  // and the flags end the program without either.
  const PluginCommandLine commandLine = ReadPluginCommandLine({argv + 1, argv + argc});
  if (!commandLine.error.empty()) {
    std::fprintf(stderr, "pugnora: %s (see --help)\n", commandLine.error.c_str());
    return kExitCommandLine;
  }
  if (commandLine.flags.help) {
    std::fputs(PluginHelpText().c_str(), stdout);
    return 0;
  }
  if (commandLine.flags.version) {
    std::puts(VersionLine("pugnora").c_str());
    return 0;
  }
  return FightBout();
}
