// The plugin: started by the host in its folder, it fights the bout on the
// match card and leaves the result files behind. A person at the shell can
// also fight it without a terminal, watch or read a replay of a bout, or
// ask for the usage or version.
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <functional>
#include <iostream>
#include <string>

#include "bridge/bridge.h"
#include "bridge/bridge_screen.h"
#include "bridge/dos_screen.h"
#include "bridge/dos_screen_platform.h"
#include "os/standard_streams.h"
#include "os/time_of_day.h"
#include "page/replay_page.h"
#include "plugin/plugin_command_line.h"
#include "replay/recorded_run.h"
#include "replay/replay_run.h"
#include "terminal/system_platform.h"
#include "terminal/terminal.h"
#include "util/cp437.h"
#include "util/random_source.h"

namespace {

using namespace pugnora;

// A cause can quote the host's files (a fighter's name, a line of the card)
// in their PC character set: shown as its glyphs, as on the screen, none of
// their bytes can reach the terminal as a command.
void PrintCause(const std::string& cause) {
  if (cause.empty()) return;
  std::string shown;
  AppendCp437AsUtf8(shown, cause);
  std::fprintf(stderr, "pugnora: %s\n", shown.c_str());
}

// The end of a path that prints on standard output: its status and cause,
// or 1 and why when standard output did not take all of what was printed
// (a cause found first is kept).
int EndStandardOutput(int status, std::string cause) {
  const std::string output = FinishStandardOutput();
  if (!output.empty()) {
    if (status == 0) status = 1;
    if (cause.empty()) cause = output;
  }
  PrintCause(cause);
  return status;
}

// Runs `run` on the terminal and gives the terminal back before the cause
// of a failure is printed. `run` returns the status and may end the program
// through the failure path instead.
int OnTerminal(const std::function<int(Terminal&)>& run) {
  if (const std::string unavailable = Terminal::Unavailable(); !unavailable.empty()) {
    PrintCause(unavailable);
    return kExitCommandLine;
  }
  Terminal terminal;
  int status = 1;
  std::string cause;
  try {
    status = run(terminal);
  } catch (const ProgramEnd& end) {
    status = end.status;
    cause = end.cause;
  } catch (const std::exception& e) {
    cause = e.what();
  }
  terminal.Restore();
  PrintCause(cause);
  return status;
}

// The run the host starts, in the plugin's folder `folder` (empty for the
// current one, else ending in '/'): the bout on the terminal and the result
// files. A failure ends it through ProgramEnd.
// The bout on `platform`, recorded; the result files are closed with the
// platform, which its caller owns.
void FightOn(Platform& platform, std::uint64_t seed) {
  Bout bout;
  bout.platform = &platform;
  Transcript transcript;
  RunRecordedMatch(bout, seed, transcript);
}

void FightOnTerminal(Terminal& terminal, std::uint64_t seed, const std::string& folder) {
  SystemPlatform platform(terminal, seed, folder);
  FightOn(platform, seed);
}

// The same run shown on pugnora.com's screen in ZEB's window; `tell` hears
// what the bout waits for.
void FightOnDosScreen(std::uint64_t seed, const std::string& folder, std::function<void(std::string_view)> tell) {
  DosScreenPlatform platform(seed, folder, std::move(tell));
  FightOn(platform, seed);
}

int FightBout(std::uint64_t seed) {
  return OnTerminal([seed](Terminal& terminal) {
    FightOnTerminal(terminal, seed, "");
    return 0;
  });
}

// The replay is read and checked whole before the terminal is touched.
int WatchReplay(const std::string& path) {
  Replay replay;
  Bout bout;
  std::string message = OpenReplay(path, replay, bout);
  if (!message.empty()) {
    PrintCause(message);
    return kExitBadReplay;
  }
  return OnTerminal([&](Terminal& terminal) {
    WatchedReplayPlatform platform(terminal, replay.keys, replay.seed);
    const int status = FightReplay(bout, platform, path, message);
    if (status != 0) throw ProgramEnd{status, message};
    return 0;
  });
}

// A bout's end as the bridge answers it.
BoutOutcome OutcomeOf(const std::function<void()>& run) {
  try {
    run();
    return {true, ""};
  } catch (const ProgramEnd& end) {
    return {false, end.cause};
  } catch (const std::exception& e) {
    return {false, e.what()};
  }
}

// How often the bridge looks for a request (pugnora.com looks for the
// answer every other BIOS tick, about every 110 ms).
constexpr long kBridgeLookMicroseconds = 30000;

int BridgeOnTerminal(const PluginCommandLine& c, const std::string& folder, const std::string& shown) {
  return OnTerminal([&](Terminal& terminal) {
    TextScreen screen;
    BridgeScreen waiting(shown);
    BridgeSide side;
    side.say = [&waiting](const std::string& line) { waiting.Tell(line); };
    side.wait = [&] {
      waiting.Draw(screen);
      const std::string key = terminal.PollKey(screen);
      if (key == "q") return false;
      if (key.empty()) terminal.Sleep(screen, kBridgeLookMicroseconds);
      return true;
    };
    side.fight = [&] {
      // Keys typed at the waiting screen are not the bout's.
      while (!terminal.PollKey(screen).empty()) {
      }
      const std::uint64_t seed = c.seed.value_or(SeedFromTimeOfDay());
      if (!c.dosScreen) return OutcomeOf([&] { FightOnTerminal(terminal, seed, folder); });
      const BoutOutcome outcome = OutcomeOf([&] {
        FightOnDosScreen(seed, folder, [&](std::string_view now) {
          waiting.Now("The bout is shown in ZEB's window; it " + std::string(now) + ".");
          waiting.Draw(screen);
          terminal.Show(screen);
        });
      });
      waiting.Now("");
      return outcome;
    };
    side.dosScreen = c.dosScreen;
    RunBridge(folder, side);
    return 0;
  });
}

// The bouts fought headless, for tests: their transcripts on standard
// output, what the bridge does on standard error.
int BridgeWithoutTerminal(const PluginCommandLine& c, const std::string& folder, const std::string& shown) {
  BridgeSide side;
  side.say = [](const std::string& line) { PrintCause("bridge: " + line); };
  side.wait = [] {
    const timespec look{0, kBridgeLookMicroseconds * 1000};
    nanosleep(&look, nullptr);
    return true;
  };
  side.fight = [&] {
    std::string cause;
    std::function<std::string(const TextScreen&)> view;
    if (c.dosScreen) {
      view = [frames = FrameWriter(folder)](const TextScreen& s) mutable { return frames.Show(s); };
    }
    const int status =
        RunWithoutTerminal(c.seed.value_or(SeedFromTimeOfDay()), c.acceptOvertime, std::cout, cause, folder, view);
    return BoutOutcome{status == 0, cause};
  };
  side.dosScreen = c.dosScreen;
  side.say("waiting for ZEB in " + shown);
  try {
    RunBridge(folder, side);
  } catch (const ProgramEnd& end) {
    return EndStandardOutput(end.status, end.cause);
  }
  return EndStandardOutput(0, "");
}

int Bridge(const PluginCommandLine& c) {
  struct stat st {};
  if (!c.bridgeFolder.empty() && (stat(c.bridgeFolder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))) {
    std::fprintf(stderr, "pugnora: --bridge: no folder '%s' (see --help)\n", c.bridgeFolder.c_str());
    return kExitCommandLine;
  }
  const std::string folder = PluginFolder(c.bridgeFolder);
  char* real = realpath(folder.empty() ? "." : folder.c_str(), nullptr);
  const std::string shown = real != nullptr ? real : c.bridgeFolder;
  std::free(real);
  return c.transcript ? BridgeWithoutTerminal(c, folder, shown) : BridgeOnTerminal(c, folder, shown);
}

// A transcript that has nowhere to go is not fought for: with standard
// output closed, nothing is read, drawn or written.
int WithoutTerminal(const PluginCommandLine& c) {
  if (StandardOutputWasClosed()) return EndStandardOutput(1, "");
  std::string cause;
  int status = 0;
  if (!c.pagePath.empty()) {
    status = WriteReplayPage(c.replayPath, c.pagePath, std::cout, cause);
  } else if (c.replayPath.empty()) {
    status = RunWithoutTerminal(c.seed.value_or(SeedFromTimeOfDay()), c.acceptOvertime, std::cout, cause);
  } else {
    status = PrintReplayTranscript(c.replayPath, std::cout, cause);
  }
  return EndStandardOutput(status, cause);
}

}  // namespace

int main(int argc, char** argv) {
  GuardStandardDescriptors();
  // Read before anything touches the terminal or a file: a bad command line
  // and the flags end the program without either.
  const PluginCommandLine commandLine = ReadPluginCommandLine({argv + 1, argv + argc});
  if (!commandLine.error.empty()) {
    std::fprintf(stderr, "pugnora: %s (see --help)\n", commandLine.error.c_str());
    return kExitCommandLine;
  }
  if (commandLine.flags.help) {
    std::fputs(PluginHelpText().c_str(), stdout);
    return EndStandardOutput(0, "");
  }
  if (commandLine.flags.version) {
    std::puts(VersionLine("pugnora").c_str());
    return EndStandardOutput(0, "");
  }
  if (commandLine.bridge) return Bridge(commandLine);
  if (commandLine.transcript || !commandLine.pagePath.empty()) return WithoutTerminal(commandLine);
  if (!commandLine.replayPath.empty()) return WatchReplay(commandLine.replayPath);
  return FightBout(commandLine.seed.value_or(SeedFromTimeOfDay()));
}
