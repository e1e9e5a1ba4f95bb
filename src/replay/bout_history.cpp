#include "replay/bout_history.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "os/file_platform.h"
#include "os/folder_entries.h"
#include "os/paths.h"
#include "os/time_of_day.h"
#include "replay/replay_run.h"
#include "util/plain_text.h"
#include "util/shown_text.h"

namespace pugnora {

namespace {

constexpr std::string_view kReplayEnd = ".replay";
constexpr std::string_view kTranscriptEnd = ".txt";
constexpr std::size_t kStampSize = 15;  // YYYYMMDD-HHMMSS
// How far ahead of the clock a bout may be named to come after the newest
// kept one: bouts kept within a second or so of each other.
constexpr int kAheadSeconds = 60;
constexpr std::size_t kNamePartSize = 20;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllDigits(std::string_view text) { return std::all_of(text.begin(), text.end(), IsDigit); }

// Whether `name` begins with a time stamp and a '-', as the history names
// its bouts.
bool IsStamped(std::string_view name) {
  return name.size() > kStampSize && AllDigits(name.substr(0, 8)) && name[8] == '-' &&
         AllDigits(name.substr(9, 6)) && name[kStampSize] == '-';
}

// The name of a kept bout's file without its ending, for a file that is
// one; empty for any other.
std::string_view KeptBase(std::string_view name, std::string_view ending) {
  if (!name.ends_with(ending)) return {};
  const std::string_view base = name.substr(0, name.size() - ending.size());
  return IsStamped(base) ? base : std::string_view();
}

// The bouts kept in `history` (ending in '/'), by the name of their pair
// without its endings, oldest first: a pair of which one file is left
// counts too.
std::set<std::string> KeptPairs(const std::string& history) {
  std::set<std::string> pairs;
  EntriesWhere(history, [&pairs](const std::string& entry) {
    std::string_view base = KeptBase(entry, kReplayEnd);
    if (base.empty()) base = KeptBase(entry, kTranscriptEnd);
    if (!base.empty()) pairs.emplace(base);
    return false;
  });
  return pairs;
}

// The stamp of a bout kept at `now`: its own, or the first second after
// the newest kept bout's stamp when that is not older, so that the names
// keep the order the bouts were kept in. A clock put back by more than a
// minute is taken as it is, with the first second no kept bout has.
std::string NewStamp(const std::set<std::string>& pairs, std::time_t now) {
  const std::string newest = pairs.empty() ? "" : pairs.rbegin()->substr(0, kStampSize);
  for (int ahead = 0; ahead <= kAheadSeconds; ++ahead) {
    std::string stamp = LocalTimeStamp(now + ahead);
    if (stamp > newest) return stamp;
  }
  std::set<std::string> used;
  for (const std::string& pair : pairs) used.insert(pair.substr(0, kStampSize));
  std::string stamp = LocalTimeStamp(now);
  for (std::time_t later = now + 1; used.contains(stamp); ++later) stamp = LocalTimeStamp(later);
  return stamp;
}

std::string Bouts(std::size_t count) { return std::to_string(count) + (count == 1 ? " bout" : " bouts"); }

// Removes the oldest pairs of `pairs` in `history` until `most` are left;
// the line that says so.
std::string KeepTo(WholeFileWriter& writer, const std::string& history, std::set<std::string> pairs,
                   std::size_t most) {
  if (pairs.size() <= most) return "";
  const std::size_t removed = pairs.size() - most;
  const std::string first = history + *pairs.begin();
  std::string last;
  for (std::size_t k = 0; k < removed; ++k) {
    last = history + *pairs.begin();
    for (std::string_view ending : {kReplayEnd, kTranscriptEnd}) {
      const std::string path = last + std::string(ending);
      if (writer.calls.unlink(path.c_str()) != 0 && errno != ENOENT) {
        return "the history could not be kept to its " + Bouts(most) + " (" + kHistorySetting + "): " +
               FailureText(path, errno);
      }
    }
    pairs.erase(pairs.begin());
  }
  const std::string kept = "the history keeps " + Bouts(most) + " (" + kHistorySetting + "): ";
  if (removed == 1) return kept + "the oldest, " + first + ", was removed";
  return kept + "the " + std::to_string(removed) + " oldest, " + first + " to " + last + ", were removed";
}

// The ASCII letters or digit of a code page 437 byte: the letter itself, an
// accented one without its accent; nothing for any other.
std::string_view PlainLetters(unsigned char byte) {
  // The letters from 0x80 to 0xA5; a blank for the signs among them.
  static constexpr std::string_view kAccented = "CueaaaaceeeiiiAAE  ooouuyOU     aiounN";
  static constexpr std::string_view kAsciiLetters =
      "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  if (const std::size_t at = kAsciiLetters.find(static_cast<char>(byte)); at != std::string_view::npos) {
    return kAsciiLetters.substr(at, 1);
  }
  if (byte == 0x91) return "ae";
  if (byte == 0x92) return "AE";
  if (byte == 0xE1) return "ss";
  const std::size_t at = static_cast<std::size_t>(byte) - 0x80;
  if (byte < 0x80 || at >= kAccented.size() || kAccented[at] == ' ') return {};
  return kAccented.substr(at, 1);
}

// "YYYY-MM-DD HH:MM:SS" of a stamped name.
std::string WhenOf(std::string_view key) {
  return std::string(key.substr(0, 4)) + "-" + std::string(key.substr(4, 2)) + "-" + std::string(key.substr(6, 2)) +
         " " + std::string(key.substr(9, 2)) + ":" + std::string(key.substr(11, 2)) + ":" +
         std::string(key.substr(13, 2));
}

// The fighters and result of the kept bout whose replay is `bout.replay`.
void FightAgain(KeptBout& bout) {
  Replay replay;
  Bout fought;
  bout.fault = OpenReplay(bout.replay, replay, fought);
  if (!bout.fault.empty()) return;
  ReplayPlatform platform(replay.keys, replay.seed);
  if (FightReplay(fought, platform, bout.replay, bout.fault) != 0) return;
  bout.fighters = ShownText(fought.fighter[1].name, true) + " vs " + ShownText(fought.fighter[2].name, true);
  bout.result = ShownText(platform.ResultSentence(), true);
}

}  // namespace

std::size_t HistoryBoutsOf(const char* setting, std::string& note) {
  if (setting == nullptr) return kHistoryBouts;
  if (const std::optional<std::uint64_t> most = WholeNumber(setting); most && *most <= kMostHistoryBouts) {
    return static_cast<std::size_t>(*most);
  }
  const auto shown = [](std::string_view text) { return ShownText(text, true); };
  note = std::string(kHistorySetting) + ": " + Quoted(ShownStart(setting, 40, shown)) +
         " is not a whole number of bouts from 0 to " + std::to_string(kMostHistoryBouts) + "; the history keeps " +
         std::to_string(kHistoryBouts);
  return kHistoryBouts;
}

std::string NamePart(std::string_view cp437) {
  std::string part;
  bool gap = false;
  for (const char c : cp437) {
    const std::string_view letters = PlainLetters(static_cast<unsigned char>(c));
    if (letters.empty()) {
      gap = gap || (c != '\'' && c != '.');  // O'Brien, Jr.: no gap inside a word
      continue;
    }
    if (gap && !part.empty()) part += '-';
    gap = false;
    part += letters;
  }
  if (part.size() > kNamePartSize) {
    part.resize(kNamePartSize);
    while (part.back() == '-') part.pop_back();
  }
  return part.empty() ? "Unnamed" : part;
}

std::vector<std::string> KeepInHistory(WholeFileWriter& writer, const std::string& folder, std::size_t most,
                                       std::time_t now, const Bout& b, std::string_view replay,
                                       std::string_view transcript) {
  if (most == 0) return {};
  const std::string notKept = "the bout is not kept in the history: ";
  const std::string history = folder + kHistoryFolder + "/";
  if (std::string cause = MakeFolder(folder + kHistoryFolder); !cause.empty()) return {notKept + cause};
  std::set<std::string> pairs = KeptPairs(history);
  const std::string base =
      NewStamp(pairs, now) + "-" + NamePart(b.fighter[1].name) + "-vs-" + NamePart(b.fighter[2].name);
  const std::string replayName = base + std::string(kReplayEnd);
  if (const WriteFailure failure = writer.Write({history, replayName}, replay)) {
    return {notKept + FailureText(history + replayName, failure.error)};
  }
  const std::string transcriptName = base + std::string(kTranscriptEnd);
  if (const WriteFailure failure = writer.Write({history, transcriptName}, transcript)) {
    writer.calls.unlink((history + replayName).c_str());
    return {notKept + FailureText(history + transcriptName, failure.error)};
  }
  pairs.insert(base);
  const std::string removed = KeepTo(writer, history, std::move(pairs), most);
  if (removed.empty()) return {};
  return {removed};
}

std::vector<std::string> KeepInHistoryNow(WholeFileWriter& writer, const std::string& folder, const Bout& b,
                                          std::string_view replay, std::string_view transcript) {
  std::string note;
  const std::size_t most = HistoryBoutsOf(std::getenv(kHistorySetting), note);
  std::vector<std::string> lines = KeepInHistory(writer, folder, most, std::time(nullptr), b, replay, transcript);
  if (!note.empty()) lines.insert(lines.begin(), note);
  return lines;
}

std::vector<KeptBout> KeptBouts(const std::string& history) {
  std::vector<std::string> names = EntriesWhere(history, [](const std::string& entry) {
    return !KeptBase(entry, kReplayEnd).empty();
  });
  std::sort(names.rbegin(), names.rend());
  std::vector<KeptBout> bouts;
  for (const std::string& name : names) {
    KeptBout bout;
    bout.when = WhenOf(name);
    bout.replay = history + name;
    FightAgain(bout);
    bouts.push_back(std::move(bout));
  }
  return bouts;
}

}  // namespace pugnora
