#pragma once
// Runs that keep their bout: every key it took, where it took it, and its
// text, so that it can be fought again (pugnora.replay) and read
// (pugnora.txt).
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bout/bout.h"
#include "platform/text_screen.h"
#include "platform/transcript.h"

namespace pugnora {

// The plugin's whole run on the platform of `b`, whose generator was seeded
// with `seed`: the host's files and the card loaded, the bout fought, its
// text gathered in `transcript`; when it is over, pugnora.replay and
// pugnora.txt are written beside the other result files, before the winner
// record. What pugnora.replay holds. A failure goes to Platform::Fail as in
// any run.
std::string RunRecordedMatch(Bout& b, std::uint64_t seed, Transcript& transcript);

// One bout from a loaded match, for a tool that fights a card on its own:
// `loaded` as LoadMatch leaves it (the roster tables may be dropped), fought
// with the generator seeded with `seed` by nobody (UnattendedPlatform). The
// same bout, draw for draw, as on any other platform with that seed and
// those keys.
struct RecordedBout {
  Bout bout;               // as the fight left it; its platform is gone
  std::string transcript;  // what pugnora.txt would hold
  std::string replay;      // what pugnora.replay would hold
  std::string failure;     // why the bout failed; empty when it ran to its end
};
RecordedBout FightRecordedBout(const Bout& loaded, std::string_view cardText, std::uint64_t seed,
                               bool acceptOvertime);

// The plugin's run without a terminal, in the plugin's folder `folder`
// (empty for the current one, else ending in '/'): the same files read and
// written as by a run on the terminal, no pauses, every wait answered by
// nobody (UnattendedKey), the bout kept in the history, and the transcript
// on `out`; the screen shown to `view` as UnattendedFilePlatform does (none:
// empty). Returns the run's status; a failure's cause goes to `cause`, what
// keeping the bout had to say to `notes`.
int RunWithoutTerminal(std::uint64_t seed, bool acceptOvertime, std::ostream& out, std::string& cause,
                       std::vector<std::string>& notes, const std::string& folder = "",
                       std::function<std::string(const TextScreen&)> view = {});

// Prints the transcript `text` on standard output `out`: 0, or 1 with the
// cause when it cannot be written there.
int PrintTranscript(std::string_view text, std::ostream& out, std::string& cause);

}  // namespace pugnora
