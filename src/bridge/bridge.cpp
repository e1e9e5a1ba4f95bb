#include "bridge/bridge.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "bridge/dos_screen.h"
#include "os/file_platform.h"
#include "os/read_whole_file.h"
#include "platform/platform.h"
#include "util/plain_text.h"
#include "util/shown_text.h"

namespace pugnora {

namespace {

constexpr std::size_t kIdDigits = 8;
// A refused line is quoted, but not at any length.
constexpr std::size_t kQuotedMax = 40;

std::vector<std::string_view> LinesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

bool IsId(std::string_view id) {
  return id.size() == kIdDigits && std::all_of(id.begin(), id.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
         });
}

// A line of the other side, in printable ASCII: it is shown on the DOS
// screen too.
std::string Shown(std::string_view line) {
  return ShownStart(line, kQuotedMax, [](std::string_view text) { return ShownText(text, false); });
}

[[noreturn]] void EndWith(const std::string& name, int error) { throw ProgramEnd{1, FailureText(name, error)}; }

}  // namespace

Request ReadRequest(std::string_view text) {
  const std::vector<std::string_view> lines = LinesOf(text);
  Request request;
  if (lines.empty() || lines[0] != kBridgeFormat) {
    request.refusal = "a request of another format, " + Quoted(Shown(lines.empty() ? "" : lines[0])) +
                      ": this bridge speaks " + std::string(kBridgeFormat) + "; use the pugnora.com of this pugnora";
    return request;
  }
  constexpr std::string_view kWord = "request ";
  if (lines.size() < 2 || !lines[1].starts_with(kWord) || !IsId(lines[1].substr(kWord.size()))) {
    request.refusal = "not a request of pugnora.com: " + Quoted(Shown(lines.size() < 2 ? "" : lines[1]));
    return request;
  }
  request.id = std::string(lines[1].substr(kWord.size()));
  return request;
}

namespace {

// The request's id as the answer and the lines name it: "-" for none.
std::string IdShown(std::string_view id) { return id.empty() ? "-" : std::string(id); }

}  // namespace

std::string AnswerText(std::string_view id, const BoutOutcome& outcome) {
  std::string text = std::string(kBridgeFormat) + "\r\nbout " + IdShown(id);
  if (outcome.ok) return text + " ok\r\n";
  // The cause is one line on the DOS screen.
  std::string cause = outcome.cause.empty() ? "the bout failed" : outcome.cause;
  std::replace_if(cause.begin(), cause.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return text + " failed\r\n" + cause + "\r\n";
}

std::string ScreenAnswerText(std::string_view id) {
  return std::string(kBridgeFormat) + "\r\nbout " + std::string(id) + " screen\r\n";
}

void WriteAnswer(WholeFileWriter& writer, const std::string& folder, std::string_view text) {
  if (const WriteFailure failure = writer.Write({folder, kAnswerFile}, text)) EndWith(kAnswerFile, failure.error);
}

std::string PluginFolder(std::string folder) {
  if (folder.empty() || folder == ".") return "";
  if (folder.back() != '/') folder += '/';
  return folder;
}

std::optional<std::string> TakeRequest(const std::string& folder) {
  const std::string path = FindFileIgnoringCase(folder, kRequestFile);
  const std::string taken = folder + kTakenRequestFile;
  if (std::rename(path.c_str(), taken.c_str()) != 0) {
    if (errno == ENOENT) return std::nullopt;  // none yet, or withdrawn with Esc
    EndWith(kRequestFile, errno);
  }
  // A request is one short line; anything larger is no stub's.
  constexpr FileBound kRequestBound = {4096, "a bout's request"};
  FileRead text = ReadWholeFile(taken, kRequestBound);
  if (!text) throw ProgramEnd{1, text.cause};
  if (::unlink(taken.c_str()) != 0) EndWith(kTakenRequestFile, errno);
  return text;
}

CardChoice ChooseCard(const std::string& folder) {
  const std::vector<std::string> names = EntriesNamedIgnoringCase(folder, kCardFile);
  CardChoice choice;
  if (names.size() < 2) return choice;
  std::vector<std::filesystem::file_time_type> written;
  for (const std::string& name : names) {
    std::error_code error;
    written.push_back(std::filesystem::last_write_time(folder + name, error));
    if (error) EndWith(name, error.value());
  }
  const std::size_t last =
      static_cast<std::size_t>(std::max_element(written.begin(), written.end()) - written.begin());
  std::string all;
  for (const std::string& name : names) all += (all.empty() ? "" : ", ") + name;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i != last && written[i] >= written[last]) {
      choice.refusal = "several cards written at the same time (" + all + "): remove the stale ones";
      return choice;
    }
  }
  std::string removed;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i == last) continue;
    if (::unlink((folder + names[i]).c_str()) != 0 && errno != ENOENT) EndWith(names[i], errno);
    removed += (removed.empty() ? "" : ", ") + names[i];
  }
  choice.note = "took " + names[last] + ", the card written last, and removed the older " + removed;
  return choice;
}

bool ServeNextRequest(const std::string& folder, const BridgeSide& side) {
  const std::optional<std::string> text = TakeRequest(folder);
  if (!text) return false;
  // An answer left by a bout whose pugnora.com was given up.
  WholeFileWriter writer;
  if (std::string cause = RemoveEarlierFile(writer.calls, folder, kAnswerFile); !cause.empty()) {
    throw ProgramEnd{1, cause};
  }
  const Request request = ReadRequest(*text);
  BoutOutcome outcome;
  CardChoice card;
  if (!request.refusal.empty()) {
    outcome.cause = "refused " + request.refusal;
  } else if (card = ChooseCard(folder); !card.refusal.empty()) {
    outcome.cause = card.refusal;
  } else if (std::string cause = side.dosScreen ? RemoveScreenExchange(folder) : ""; !cause.empty()) {
    outcome.cause = cause;
  } else {
    if (!card.note.empty()) side.say(card.note);
    if (side.dosScreen) WriteAnswer(writer, folder, ScreenAnswerText(request.id));
    side.say("bout " + request.id + ": taken, fought now" + (side.dosScreen ? " in ZEB's window" : ""));
    outcome = side.fight();
  }
  side.say("bout " + IdShown(request.id) + ": " +
           (outcome.ok ? "results complete" : "failed: " + outcome.cause));
  WriteAnswer(writer, folder, AnswerText(request.id, outcome));
  return true;
}

void RunBridge(const std::string& folder, const BridgeSide& side) {
  for (;;) {
    if (!ServeNextRequest(folder, side) && !side.wait()) return;
  }
}

}  // namespace pugnora
