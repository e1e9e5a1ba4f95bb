#pragma once
// The modes on the terminal: the bout the host starts, and a replay watched.
#include <cstdint>
#include <string>
#include <vector>

#include "os/file_platform.h"
#include "plugin/plugin_console.h"

namespace pugnora {

// The bout on `platform`, whose generator was seeded with `seed`, recorded
// beside the result files and then kept in the history of the platform's
// folder; the result files are closed with the platform, which its caller
// owns. What keeping the bout had to say, for standard error. A failure
// ends it through ProgramEnd.
std::vector<std::string> FightOn(FilePlatform& platform, std::uint64_t seed);

// The plugin as the host starts it: the bout seeded with `seed`, on the
// terminal, in the current folder; what keeping it had to say is told once
// the terminal is given back. The status.
int FightBout(std::uint64_t seed, const PluginConsole& console);

// --replay FILE: the bout of the replay at `path` shown again on the
// terminal as it was fought. The replay is read and checked whole before
// the terminal is touched: a damaged one, or one of another version, ends
// with kExitBadReplay and the line that says why.
int WatchReplay(const std::string& path, const PluginConsole& console);

}  // namespace pugnora
