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
#include "plugin/terminal_modes.h"
#include "replay/recorded_run.h"

namespace pugnora {

namespace {

// How often the bridge looks for a request (pugnora.com looks for the
// answer every other BIOS tick, about every 110 ms).
constexpr long kBridgeLookMicroseconds = 30000;

// The run the host starts, shown on pugnora.com's screen in ZEB's window;
// `tell` hears what the bout waits for.
std::vector<std::string> FightOnDosScreen(std::uint64_t seed, const std::string& folder,
                                          std::function<void(std::string_view)> tell) {
  DosScreenPlatform platform(seed, folder, std::move(tell));
  return FightOn(platform, seed);
}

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

}  // namespace

int Bridge(const PluginCommandLine& c, const PluginConsole& console) {
  const std::string given = c.bridgeFolder.value_or("");
  if (!given.empty() && !IsFolder(given)) {
    TellLine(console.err, "--bridge: no folder '" + given + "' (see --help)");
    return kExitCommandLine;
  }
  BridgePlace place;
  place.folder = PluginFolder(given);
  place.shown = RealPath(place.folder.empty() ? "." : place.folder).value_or(given);
  if (!c.transcript) return BridgeOnTerminal(c, place, console);
  return BridgeWithoutTerminal(c, place, console, [] {
    SleepMicroseconds(kBridgeLookMicroseconds);
    return true;
  });
}

int BridgeOnTerminal(const PluginCommandLine& c, const BridgePlace& place, const PluginConsole& console) {
  return console.onTerminal([&](Terminal& terminal) {
    TextScreen screen;
    BridgeScreen waiting(place.shown);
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
      const std::uint64_t seed = BoutSeed(c);
      if (!c.dosScreen) return OutcomeOf([&] { return FightOnTerminal(terminal, seed, place.folder); }, side.say);
      const BoutOutcome outcome = OutcomeOf(
          [&] {
            return FightOnDosScreen(seed, place.folder, [&](std::string_view now) {
              waiting.Now("The bout is shown in ZEB's window; it " + std::string(now) + ".");
              waiting.Draw(screen);
              terminal.Show(screen);
            });
          },
          side.say);
      waiting.Now("");
      return outcome;
    };
    side.dosScreen = c.dosScreen;
    RunBridge(place.folder, side);
    return 0;
  });
}

int BridgeWithoutTerminal(const PluginCommandLine& c, const BridgePlace& place, const PluginConsole& console,
                          const std::function<bool()>& wait) {
  BridgeSide side;
  side.say = [&console](const std::string& line) { TellCause(console.err, "bridge: " + line); };
  side.wait = wait;
  side.fight = [&] {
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
  try {
    RunBridge(place.folder, side);
  } catch (const ProgramEnd& end) {
    return EndStandardOutput(console, end.status, end.cause);
  }
  return EndStandardOutput(console, 0, "");
}

}  // namespace pugnora
