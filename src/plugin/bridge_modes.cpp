#include "plugin/bridge_modes.h"

#include <exception>
#include <string_view>
#include <utility>
#include <vector>

#include "bridge/bridge.h"
#include "bridge/bridge_screen.h"
#include "bridge/dos_screen.h"
#include "bridge/dos_screen_platform.h"
#include "cli/command_line.h"
#include "os/paths.h"
#include "os/sleep.h"
#include "os/stop_signals.h"
#include "plugin/terminal_modes.h"
#include "replay/recorded_run.h"
#include "terminal/system_platform.h"
#include "util/cp437.h"

namespace pugnora {

namespace {

// How often the bridge looks for a request (pugnora.com looks for the
// answer every other BIOS tick, about every 110 ms).
constexpr long kBridgeLookMicroseconds = 30000;
// How often a bout on the terminal looks for a key while it waits.
constexpr long kKeyLookMicroseconds = 20000;

// The run in the plugin folder on the bridge's terminal: a run started
// there, its waits and pauses made in short steps for the watch's looks.
class WatchedTerminalPlatform : public SystemPlatform {
 public:
  WatchedTerminalPlatform(Terminal& terminal, std::uint64_t seed, const std::string& folder, BoutWatch& watch)
      : SystemPlatform(terminal, seed, folder), terminal_(terminal), watch_(watch) {}

  void Pause(float steps) override {
    WatchedPause(watch_, PauseMicroseconds(steps), [this](long microseconds) { terminal_.Sleep(screen, microseconds); });
  }

 protected:
  std::string PollKeyboard() override {
    watch_.Look();
    return SystemPlatform::PollKeyboard();
  }
  std::string WaitForKeyboard() override {
    return WatchedWait(watch_, [this] { return terminal_.PollKey(screen); },
                       [this] { terminal_.Sleep(screen, kKeyLookMicroseconds); });
  }

 private:
  Terminal& terminal_;
  BoutWatch& watch_;
};

// A bout's end as the bridge answers it; what keeping the bout had to say
// goes to `say`.
BoutOutcome OutcomeOf(const std::function<std::vector<std::string>()>& run,
                      const std::function<void(const std::string&)>& say) {
  try {
    for (const std::string& note : run()) say(note);
    return {true, ""};
  } catch (const ProgramEnd& end) {
    return {false, end.cause};
  } catch (const std::exception& e) {
    return {false, e.what()};
  }
}

// The bout the host asked for, on the bridge's terminal or, with
// --dos-screen, on pugnora.com's; `tell` hears what a bout shown there
// waits for, `say` what keeping the bout had to say. The terminal shows
// `waiting` until the bout draws.
BoutOutcome FightForHost(const PluginCommandLine& c, Terminal& terminal, const TextScreen& waiting,
                         const std::string& folder, BoutWatch& watch, const std::function<void(std::string_view)>& tell,
                         const std::function<void(const std::string&)>& say) {
  const std::uint64_t seed = BoutSeed(c);
  return OutcomeOf(
      [&] {
        // Keys typed at the waiting screen are not the bout's.
        while (!terminal.PollKey(waiting).empty()) {
        }
        if (c.dosScreen) {
          DosScreenPlatform platform(seed, folder, tell, watch);
          return FightOn(platform, seed);
        }
        WatchedTerminalPlatform platform(terminal, seed, folder, watch);
        return FightOn(platform, seed);
      },
      say);
}

// The side on the terminal, in `place`; `stopping` as ServeBridge takes it.
int BridgeOnTerminal(const PluginCommandLine& c, const BridgePlace& place, const PluginConsole& console,
                     const std::function<bool()>& stopping) {
  std::vector<std::string> served;
  bool ran = false;
  const int status = console.onTerminal([&](Terminal& terminal) {
    ran = true;
    // The notice that the terminal is too small quits the bout under way,
    // or the bridge while it waits, never the whole program unanswered.
    terminal.SetQuitAtSizeNotice([] { throw ProgramEnd{1, "quit at the notice that the terminal is too small"}; });
    TextScreen screen;
    BridgeScreen waiting(place.shown);
    BridgeSide side;
    side.say = [&waiting](const std::string& line) { waiting.Tell(line); };
    side.wait = [&] {
      waiting.Draw(screen);
      try {
        const std::string key = terminal.PollKey(screen);
        if (key == "q") return false;
        if (key.empty()) terminal.Sleep(screen, kBridgeLookMicroseconds);
      } catch (const ProgramEnd&) {
        return false;
      }
      return true;
    };
    side.fight = [&](BoutWatch& watch) {
      const BoutOutcome outcome = FightForHost(
          c, terminal, screen, place.folder, watch,
          [&](std::string_view now) {
            waiting.Now("The bout is shown in ZEB's window; it " + std::string(now) + ".");
            waiting.Draw(screen);
            terminal.Show(screen);
          },
          side.say);
      waiting.Now("");
      return outcome;
    };
    side.stopping = stopping;
    side.dosScreen = c.dosScreen;
    RunBridge(place.folder, side, served);
    return 0;
  });
  if (!ran) return status;
  // The host's bytes in a line, a fighter's name, as the screen shows them.
  for (const std::string& line : ServedLines(served)) {
    std::string shown;
    AppendCp437AsUtf8(shown, line);
    console.out << shown << '\n';
  }
  return EndStandardOutput(console, status, "");
}

}  // namespace

std::vector<std::string> ServedLines(const std::vector<std::string>& served) {
  if (served.empty()) return {"The bridge served no bout."};
  std::vector<std::string> lines = {"The bridge served " + std::to_string(served.size()) +
                                    (served.size() == 1 ? " bout:" : " bouts:")};
  for (const std::string& line : served) lines.push_back("  " + line);
  return lines;
}

int Bridge(const PluginCommandLine& c, const PluginConsole& console) {
  HeldStopSignals signals;
  const int status = ServeBridge(c, console, [&signals] { return signals.Stop() != 0; });
  if (signals.Stop() != 0) signals.EndAsStopped();
  return status;
}

int ServeBridge(const PluginCommandLine& c, const PluginConsole& console, const std::function<bool()>& stopping) {
  const std::string given = c.bridgeFolder.value_or("");
  if (!given.empty() && !IsFolder(given)) {
    TellLine(console.err, "--bridge: no folder '" + given + "' (see --help)");
    return kExitCommandLine;
  }
  BridgePlace place;
  place.folder = PluginFolder(given);
  place.shown = Utf8AsCp437(RealPath(place.folder.empty() ? "." : place.folder).value_or(given));
  if (!c.transcript) return BridgeOnTerminal(c, place, console, stopping);
  const auto wait = [] {
    SleepMicroseconds(kBridgeLookMicroseconds);
    return true;
  };
  return BridgeWithoutTerminal(c, place, console, {wait, stopping});
}

int BridgeWithoutTerminal(const PluginCommandLine& c, const BridgePlace& place, const PluginConsole& console,
                          const BridgeTimes& times) {
  BridgeSide side;
  side.say = [&console](const std::string& line) { TellCause(console.err, "bridge: " + line); };
  side.wait = times.wait;
  side.stopping = times.stopping;
  side.fight = [&](BoutWatch&) {
    std::string cause;
    std::function<std::string(const TextScreen&)> view;
    if (c.dosScreen) {
      view = [frames = FrameWriter(place.folder)](const TextScreen& s) mutable { return frames.Show(s); };
    }
    std::vector<std::string> notes;
    const int status =
        RunWithoutTerminal(BoutSeed(c), c.acceptOvertime, console.out, cause, notes, place.folder, view);
    for (const std::string& note : notes) side.say(note);
    return BoutOutcome{status == 0, cause};
  };
  side.dosScreen = c.dosScreen;
  side.say("waiting for ZEB in " + place.shown);
  std::vector<std::string> served;
  try {
    RunBridge(place.folder, side, served);
  } catch (const ProgramEnd& end) {
    return EndStandardOutput(console, end.status, end.cause);
  }
  return EndStandardOutput(console, 0, "");
}

}  // namespace pugnora
