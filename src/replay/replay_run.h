#pragma once
// A bout fought again from its replay file.
#include <iosfwd>
#include <string>

#include "bout/bout.h"
#include "replay/replay_file.h"
#include "replay/replay_platform.h"

namespace pugnora {

// Reads the replay at `path`, checks it whole and rebuilds its bout on
// `bout` (which is left without a platform). Empty when all is well;
// otherwise the one line that says what is wrong: "PATH: line N: ...".
std::string OpenReplay(const std::string& path, Replay& replay, Bout& bout);
// The bytes of the replay file at `path` in `text`. Empty when all is well;
// otherwise the line that says why it cannot be read.
std::string ReadReplayFile(const std::string& path, std::string& text);
// OpenReplay for a replay's `text`, named `name` in the line.
std::string OpenReplayText(const std::string& name, const std::string& text, Replay& replay, Bout& bout);

// Fights the rebuilt `bout` again on `platform`, a replay platform of its
// replay. The status: 0 when the bout ran as recorded or the viewer left,
// otherwise kExitBadReplay with the line that says why in `message`.
int FightReplay(Bout& bout, ReplayPlatform& platform, const std::string& path, std::string& message);

// FightReplay with the bout's text gathered in `transcript`.
int FightReplayTold(Bout& bout, ReplayPlatform& platform, const std::string& path, Transcript& transcript,
                    std::string& message);

// --replay FILE --transcript: the replay's transcript on `out`, with nothing
// drawn or written. The status, and the line that says what is wrong.
int PrintReplayTranscript(const std::string& path, std::ostream& out, std::string& message);

}  // namespace pugnora
