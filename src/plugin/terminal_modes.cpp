/*
 * Fights a new bout or shows a recorded one inside the callback given to console.onTerminal. Notes
 * on a new bout leave that callback through a captured vector, while a replay's failure leaves it
 * as ProgramEnd.
 */
#include "plugin/terminal_modes.h"

#include "replay/bout_history.h"
#include "replay/recorded_run.h"
#include "replay/replay_run.h"
#include "terminal/system_platform.h"

namespace pugnora {

std::vector<std::string> FightOn(FilePlatform& platform, std::uint64_t seed) {
  Bout bout;
  bout.platform = &platform;
  Transcript transcript;
  const std::string replay = RunRecordedMatch(bout, seed, transcript);
  return KeepInHistoryNow(platform.writer, platform.FolderPath(), bout, replay, transcript.Text());
}

int FightBout(std::uint64_t seed, const PluginConsole& console) {
  std::vector<std::string> notes;
  const int status = console.onTerminal([&](Terminal& terminal) {
    SystemPlatform platform(terminal, seed, "");
    notes = FightOn(platform, seed);
    return 0;
  });
  // If the work throws, `notes` was never assigned and there is nothing to tell here.
  for (const std::string& note : notes) TellCause(console.err, note);
  return status;
}

int WatchReplay(const std::string& path, const PluginConsole& console) {
  Replay replay;
  Bout bout;
  std::string message = OpenReplay(path, replay, bout);
  if (!message.empty()) {
    TellCause(console.err, message);
    return kExitBadReplay;
  }
  return console.onTerminal([&](Terminal& terminal) {
    WatchedReplayPlatform platform(terminal, replay.keys, replay.seed);
    const int status = FightReplay(bout, platform, path, message);
    // Thrown, not returned: OnTerminal learns a cause only from an exception, so a plain status
    // would end without its message.
    if (status != 0) throw ProgramEnd{status, message};
    return 0;
  });
}

}  // namespace pugnora
