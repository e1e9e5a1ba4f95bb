/*
 * Takes a replay from a file to a finished bout: the bytes are read, parsed and checked, the
 * loaded match is rebuilt, and the bout is fought on a ReplayPlatform. The opening functions
 * report by a message that is empty on success, the fighting ones by a status with the message
 * beside it. The bout only borrows its platform through a pointer, so the platform must live for
 * as long as the bout is run.
 */
#include "replay/replay_run.h"

#include <ostream>
#include <utility>

#include "match/match_flow.h"
#include "os/file_platform.h"
#include "os/read_whole_file.h"
#include "replay/recorded_run.h"

namespace pugnora {

std::string ReadReplayFile(const std::string& path, std::string& text) {
  FileRead bytes = ReadWholeFile(path, kReplayBound);
  if (!bytes) return bytes.cause;
  text = std::move(*bytes);
  return {};
}

std::string OpenReplay(const std::string& path, Replay& replay, Bout& bout) {
  std::string text;
  if (std::string message = ReadReplayFile(path, text); !message.empty()) return message;
  return OpenReplayText(path, text, replay, bout);
}

std::string OpenReplayText(const std::string& name, const std::string& text, Replay& replay, Bout& bout) {
  if (const std::optional<ReplayFault> fault = ReadReplay(text, replay)) {
    return name + ": line " + std::to_string(fault->line) + ": " + fault->what;
  }
  // A settings record that passed the checksum but asks for more rounds
  // than a bout can hold fails as the card would.
  ReplayPlatform rebuilding(replay.keys, replay.seed);
  // RebuildLoadedMatch requires a platform to be set. This one lives only in this function, so the
  // pointer is cleared below after success and failure alike.
  bout.platform = &rebuilding;
  std::string message;
  try {
    RebuildLoadedMatch(bout, replay);
  } catch (const ProgramEnd& end) {
    message = name + ": line " + std::to_string(replay.settingsLine) + ": " + end.cause;
  }
  bout.platform = nullptr;
  return message;
}

// A failure, or a bout that takes another course than the recorded one,
// cannot come from a replay this program wrote.
int FightReplay(Bout& bout, ReplayPlatform& platform, const std::string& path, std::string& message) {
  bout.platform = &platform;
  try {
    RunLoadedMatch(bout);
  } catch (const ProgramEnd& end) {
    // The viewer left early: the counts may fall short then, so Mismatch is not asked.
    if (end.status == 0) return 0;
    message = path + ": " + (end.status == kExitBadReplay ? end.cause : "the bout fails: " + end.cause);
    return kExitBadReplay;
  }
  if (const std::string mismatch = platform.Mismatch(); !mismatch.empty()) {
    message = path + ": " + mismatch;
    return kExitBadReplay;
  }
  return 0;
}

int FightReplayTold(Bout& bout, ReplayPlatform& platform, const std::string& path, Transcript& transcript,
                    std::string& message) {
  platform.AttachTranscript(&transcript);
  const int status = FightReplay(bout, platform, path, message);
  // Detached again so that the platform keeps no pointer to the caller's transcript.
  platform.AttachTranscript(nullptr);
  return status;
}

int PrintReplayTranscript(const std::string& path, std::ostream& out, std::string& message) {
  Replay replay;
  Bout bout;
  message = OpenReplay(path, replay, bout);
  if (!message.empty()) return kExitBadReplay;
  // A fresh platform, so that the draws start from the seed and the keys from the first one.
  ReplayPlatform platform(replay.keys, replay.seed);
  Transcript transcript;
  if (const int status = FightReplayTold(bout, platform, path, transcript, message); status != 0) return status;
  return PrintTranscript(transcript.Text(), out, message);
}

}  // namespace pugnora
