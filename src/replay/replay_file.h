#pragma once
// pugnora.replay: a bout written down so that it can be fought again
// exactly, in any folder and without the host's files. Plain text, one
// record a line, ending in a checksum line:
//
//   pugnora-replay 1            the format and its version
//   program 1.0.0               the program that fought it
//   seed 8412...                the seed of its random generator
//   card TEXT                   each line of card.cnf, without its CR LF
//   fighter 1, name TEXT, ...   the match as loaded, before the fill
//   key poll 37 f               each key, where the bout took it
//   end polls 412 waits 9       how many polls and waits it made
//   check 0123456789abcdef      XXH3-64 of every byte before this line
//
// A TEXT is the rest of its line: bytes outside printable ASCII, the
// backslash, and blanks at either end are written \xHH. Numbers are read
// back bit for bit.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "bout/bout.h"
#include "platform/bout_log.h"

namespace pugnora {

inline constexpr int kReplayFormat = 1;

// What a replay holds. `match` has the fields of the loaded match (the
// fighters as the card and the host's records gave them, the referee, the
// settings); every other field keeps its default.
struct Replay {
  std::string program;
  std::uint64_t seed = 0;
  std::string cardText;
  Bout match;
  BoutLog keys;
  std::size_t settingsLine = 0;  // the first settings record's line
};

// What is wrong with a replay, and on which line (from 1).
struct ReplayFault {
  std::size_t line = 0;
  std::string what;
};

// The replay of a bout fought from `loaded`, a bout as LoadMatch leaves it,
// with the generator seeded by `seed`; `log` holds its keys and totals.
std::string ReplayText(const Bout& loaded, std::string_view cardText, std::uint64_t seed, const BoutLog& log);

// Reads and checks a whole replay: its format, its checksum, that this
// version of the program wrote it, and every record. The fault, or nothing
// when `replay` holds it all.
std::optional<ReplayFault> ReadReplay(std::string_view text, Replay& replay);

// The bout as LoadMatch left it, from the replay's match, on `b` (whose
// platform is set): the start values and word tables, the loaded fields and
// the round tables of the settings. Settings that a card may not ask for
// (rounds the clock cannot count through, a round count beyond the tables)
// go to Fail, as they do when the card asks for them.
void RebuildLoadedMatch(Bout& b, const Replay& replay);

}  // namespace pugnora
