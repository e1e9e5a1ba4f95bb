#include "bridge/bridge.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include "bridge/dos_screen.h"
#include "os/file_platform.h"
#include "os/held_file.h"
#include "os/read_whole_file.h"
#include "platform/platform.h"
#include "replay/unattended.h"
#include "results/results.h"

namespace pugnora {

namespace {

// A request is one short line; anything larger is no stub's.
constexpr FileBound kRequestBound = {4096, "a bout's request"};
// A folder written this recently may change again within the same tick of
// its clock, unseen by a look that compares its time: it is listed again.
constexpr auto kSettled = std::chrono::seconds(2);

[[noreturn]] void EndWith(const std::string& name, int error) { throw ProgramEnd{1, FailureText(name, error)}; }

std::string Joined(const std::vector<std::string>& names) {
  std::string all;
  for (const std::string& name : names) all += (all.empty() ? "" : ", ") + name;
  return all;
}

std::string KindName(EntryKind kind) {
  switch (kind) {
    case EntryKind::Folder: return "a folder";
    case EntryKind::Link: return "a link";
    case EntryKind::None: return "gone";
    case EntryKind::File:
    case EntryKind::Other: break;
  }
  return "not a regular file";
}

// Writes the answer whole, as the plugin writes its result files.
void WriteAnswer(WholeFileWriter& writer, const std::string& folder, const std::string& text) {
  if (const WriteFailure failure = writer.Write({folder, kAnswerFile}, text)) EndWith(kAnswerFile, failure.error);
}

// A bout that failed leaves none of the result files an earlier bout left,
// as a run that fails at its start leaves none; under the folder's lock, so
// that the files of a run that holds the folder are left alone. "" or the
// cause of a failure.
std::string RemoveResultsOfFailedBout(const std::string& folder) {
  Bout bout;
  UnattendedFilePlatform platform(bout, 0, false, folder);
  bout.platform = &platform;
  try {
    RemoveEarlierResults(bout);
  } catch (const ProgramEnd& end) {
    return end.cause;
  }
  return "";
}

// ": " and the first line of the bout's plugin.res: who beat whom, and how.
std::string ResultLine(const std::string& folder) {
  const FileRead result = ReadWholeFile(FindFileIgnoringCase(folder, kResultFile), kCardBound);
  if (!result) return "";
  const std::string line = result->substr(0, result->find_first_of("\r\n"));
  return line.empty() ? "" : ": " + line;
}

// The cause as pugnora.com shows it: paths in the plugin folder as DOS
// knows them, from the folder on.
std::string CauseForDos(std::string cause, const std::string& folder) {
  if (folder.empty()) return cause;
  for (std::size_t at; (at = cause.find(folder)) != std::string::npos;) cause.erase(at, folder.size());
  return cause;
}

}  // namespace

RequestFinder::RequestFinder(Lister list) : list_(std::move(list)) {}
RequestFinder::RequestFinder() : RequestFinder(EntriesNamedIgnoringCase) {}

std::string RequestFinder::Find(const std::string& folder) {
  const std::string exact = folder + kRequestFile;
  if (KindOf(exact) != EntryKind::None) return exact;
  const std::optional<WallTime> written = WrittenAt(folder + ".");
  if (written && written == listedUnchanged_) return "";
  const std::vector<std::string> found = list_(folder, kRequestFile);
  const bool settled = written && std::chrono::system_clock::now() - *written > kSettled;
  listedUnchanged_ = found.empty() && settled ? written : std::nullopt;
  return found.empty() ? "" : folder + found.front();
}

CardChoice ChooseCard(const std::string& folder) {
  const std::vector<std::string> names = EntriesNamedIgnoringCase(folder, kCardFile);
  CardChoice choice;
  if (names.size() < 2) return choice;
  std::vector<WallTime> written;
  for (const std::string& name : names) {
    const EntryKind kind = KindOf(folder + name);
    const std::optional<WallTime> at = kind == EntryKind::File ? WrittenAt(folder + name) : std::nullopt;
    if (!at) {
      choice.refusal = name + " is " + KindName(kind) + ", not a card: remove it (cards " + Joined(names) + ")";
      return choice;
    }
    written.push_back(*at);
  }
  const auto last = static_cast<std::size_t>(std::max_element(written.begin(), written.end()) - written.begin());
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i != last && written[i] >= written[last]) {
      choice.refusal = "cards written at the same time (" + Joined(names) + "): remove the stale ones";
      return choice;
    }
  }
  std::vector<std::string> removed;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i == last) continue;
    if (const int error = RemoveEntry(folder + names[i]); error != 0 && error != ENOENT) {
      choice.refusal = FailureText(names[i], error);
      return choice;
    }
    removed.push_back(names[i]);
  }
  choice.note = "took " + names[last] + ", the card written last, and removed the older " + Joined(removed);
  return choice;
}

// A request as taken: its text, or why it could not be read; `again` when
// a bridge that is gone had taken it.
struct RequestServer::Taken {
  std::string text;
  std::string refusal;
  bool again = false;
};

// The request moves to its taken name, which no other request can take, so
// that the next one can arrive meanwhile; held there while it is served, so
// that a bridge started later tells it from one whose bridge is gone.
std::optional<RequestServer::Taken> RequestServer::Take(HeldFile& held) {
  const std::string taken = folder_ + kTakenRequestFile;
  Taken request;
  request.again = KindOf(taken) != EntryKind::None;
  if (!request.again) {
    const std::string path = finder_.Find(folder_);
    if (path.empty()) return std::nullopt;
    // A folder under the request's name keeps every request out.
    if (KindOf(path) == EntryKind::Folder) throw ProgramEnd{1, path + ": a folder, not a request: remove it"};
    if (const int error = MoveEntry(path, taken); error != 0) {
      if (error == ENOENT) return std::nullopt;  // withdrawn with Esc, or taken by another bridge
      EndWith(kRequestFile, error);
    }
  }
  std::string cause;
  switch (held.Take(taken, kRequestFile, cause)) {
    case HeldFile::Taken::HeldElsewhere: return std::nullopt;  // another bridge serves it
    case HeldFile::Taken::Failed:
      if (KindOf(taken) == EntryKind::None) return std::nullopt;  // served by another bridge meanwhile
      request.refusal = cause;
      return request;
    case HeldFile::Taken::Held: break;
  }
  const FileRead text = held.Read(kRequestBound);
  if (text) request.text = *text;
  request.refusal = text.cause;
  return request;
}

std::optional<std::string> RequestServer::ServeNext() {
  if (KindOf(folder_ + ".") != EntryKind::Folder) EndWith(folder_.empty() ? "." : folder_, ENOENT);
  HeldFile held;
  const std::optional<Taken> taken = Take(held);
  if (!taken) return std::nullopt;
  // Removed while still held, so that no other bridge takes it meanwhile;
  // also when the bridge ends on it.
  const std::string path = folder_ + kTakenRequestFile;
  std::string line;
  try {
    line = Serve(*taken);
  } catch (const ProgramEnd&) {
    RemoveEntry(path);
    throw;
  }
  if (const int error = RemoveEntry(path); error != 0 && error != ENOENT) EndWith(kTakenRequestFile, error);
  return line;
}

std::string RequestServer::Serve(const Taken& taken) {
  const Request request = taken.refusal.empty() ? ReadRequest(taken.text) : Request{"", taken.refusal};
  BoutWatch::Parts parts;
  parts.folder = folder_;
  parts.id = request.id;
  parts.screen = side_.dosScreen;
  parts.stopping = side_.stopping;
  BoutWatch watch(std::move(parts));
  BoutOutcome outcome = Fight(request, taken.again, watch);
  if (!outcome.ok) {
    if (const std::string cause = RemoveResultsOfFailedBout(folder_); !cause.empty() && cause != outcome.cause) {
      outcome.cause += "; " + cause;
    }
  }
  // pugnora.com removes the frames when it ends; one that is gone cannot.
  if (!watch.StubGone().empty() && side_.dosScreen) RemoveScreenExchange(folder_);
  const std::string line = "bout " + IdShown(request.id) + ": " +
                           (outcome.ok ? "results complete" + ResultLine(folder_) : "failed: " + outcome.cause);
  side_.say(line);
  WholeFileWriter writer;
  WriteAnswer(writer, folder_, AnswerText(request.id, {outcome.ok, CauseForDos(outcome.cause, folder_)}));
  return line;
}

// The bout of the request, unless it is refused first.
BoutOutcome RequestServer::Fight(const Request& request, bool again, BoutWatch& watch) {
  // An answer left by a bout whose pugnora.com was given up.
  if (std::string cause = RemoveEarlierFile(SystemFileCalls(), folder_, kAnswerFile); !cause.empty()) {
    return {false, cause};
  }
  if (!request.refusal.empty()) return {false, "refused " + request.refusal};
  if (std::string cause = watch.AtTake(); !cause.empty()) return {false, cause};
  const CardChoice card = ChooseCard(folder_);
  if (!card.refusal.empty()) return {false, card.refusal};
  if (std::string cause = side_.dosScreen ? RemoveScreenExchange(folder_) : ""; !cause.empty()) {
    return {false, cause};
  }
  if (!card.note.empty()) side_.say(card.note);
  try {
    watch.Begin();
  } catch (const ProgramEnd& end) {
    return {false, end.cause};
  }
  side_.say("bout " + request.id + ": " + (again ? "taken again, its bridge gone, " : "taken, ") +
            "fought now" + (side_.dosScreen ? " in ZEB's window" : ""));
  return side_.fight(watch);
}

void RunBridge(const std::string& folder, const BridgeSide& side, std::vector<std::string>& served) {
  RequestServer server(folder, side);
  while (!side.stopping()) {
    if (std::optional<std::string> line = server.ServeNext()) {
      served.push_back(std::move(*line));
    } else if (!side.wait()) {
      break;
    }
  }
}

}  // namespace pugnora
