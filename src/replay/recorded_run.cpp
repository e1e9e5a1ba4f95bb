/*
 * Attaches a log and a transcript to a platform while a match runs, then turns the log into replay
 * text. RunRecordedMatch does this in a callback the platform holds, which also writes the files;
 * FightRecordedBout builds its texts itself once the fight is over. Both make the replay from the
 * bout as loaded, before the fight changed it.
 */
#include "replay/recorded_run.h"

#include <ostream>

#include "hostdata/match_card.h"
#include "match/match_flow.h"
#include "replay/bout_history.h"
#include "replay/replay_file.h"
#include "replay/unattended.h"
#include "results/results.h"

namespace pugnora {

namespace {

// The platform keeps the records only while they exist.
class Keeping {
 public:
  Keeping(Platform& p, BoutLog& log, Transcript& transcript) : p_(p) {
    p_.AttachLog(&log);
    p_.AttachTranscript(&transcript);
  }
  // Runs on a ProgramEnd too. The installed writer refers to locals of RunRecordedMatch, so it
  // must go before they do.
  ~Keeping() {
    p_.InstallRecordWriter({});
    p_.AttachTranscript(nullptr);
    p_.AttachLog(nullptr);
  }
  Keeping(const Keeping&) = delete;
  Keeping& operator=(const Keeping&) = delete;

 private:
  Platform& p_;
};

}  // namespace

std::string RunRecordedMatch(Bout& b, std::uint64_t seed, Transcript& transcript) {
  Platform& p = *b.platform;
  BoutLog log;
  // Declared after `log`, so it is destroyed first and the platform is not left pointing at a dead
  // log.
  Keeping keeping(p, log, transcript);
  LoadMatch(b);
  const Bout loaded = b;
  // Read again as it was read a moment ago: the replay shows the card too.
  const std::string card = p.ReadFile(FileArea::Plugin, kCardFile).value_or("");
  // Stays empty unless the platform calls the writer below.
  std::string replay;
  p.InstallRecordWriter([&] {
    replay = ReplayText(loaded, card, seed, log);
    p.WriteResultText(kReplayFile, replay);
    p.WriteResultText(kTranscriptFile, transcript.Text());
  });
  RunLoadedMatch(b);
  return replay;
}

RecordedBout FightRecordedBout(const Bout& loaded, std::string_view cardText, std::uint64_t seed,
                               bool acceptOvertime) {
  RecordedBout recorded;
  recorded.bout = loaded;
  UnattendedPlatform platform(acceptOvertime);
  platform.StartBout(recorded.bout, seed);
  recorded.bout.platform = &platform;
  BoutLog log;
  Transcript transcript;
  {
    Keeping keeping(platform, log, transcript);
    try {
      RunLoadedMatch(recorded.bout);
    } catch (const ProgramEnd& end) {
      // An empty `failure` means the bout ran to its end, so a failure without a cause gets a
      // text.
      recorded.failure = end.cause.empty() ? "the fight failed" : end.cause;
    }
  }
  recorded.bout.platform = nullptr;
  recorded.transcript = transcript.Text();
  // Reached after a failure as well, with whatever was logged up to it.
  recorded.replay = ReplayText(loaded, cardText, seed, log);
  return recorded;
}

int RunWithoutTerminal(std::uint64_t seed, bool acceptOvertime, std::ostream& out, std::string& cause,
                       std::vector<std::string>& notes, const std::string& folder,
                       std::function<std::string(const TextScreen&)> view) {
  Bout b;
  UnattendedFilePlatform platform(b, seed, acceptOvertime, folder);
  platform.view = std::move(view);
  b.platform = &platform;
  Transcript transcript;
  try {
    const std::string replay = RunRecordedMatch(b, seed, transcript);
    notes = KeepInHistoryNow(platform.writer, platform.FolderPath(), b, replay, transcript.Text());
  } catch (const ProgramEnd& end) {
    // A failed run neither enters the history nor prints its transcript.
    cause = end.cause;
    return end.status;
  }
  return PrintTranscript(transcript.Text(), out, cause);
}

int PrintTranscript(std::string_view text, std::ostream& out, std::string& cause) {
  // Flushed before the check, since a buffered write may fail only then.
  out << text << std::flush;
  if (out) return 0;
  cause = "the transcript could not be written to standard output";
  return 1;
}

}  // namespace pugnora
