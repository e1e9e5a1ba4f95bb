#include "plugin/terminal_modes.h"

#include "replay/recorded_run.h"
#include "replay/replay_run.h"
#include "terminal/system_platform.h"

namespace pugnora {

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

int FightBout(std::uint64_t seed, const PluginConsole& console) {
  return console.onTerminal([seed](Terminal& terminal) {
    FightOnTerminal(terminal, seed, "");
    return 0;
  });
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
    if (status != 0) throw ProgramEnd{status, message};
    return 0;
  });
}

}  // namespace pugnora
