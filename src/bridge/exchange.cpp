/*
 * Builds and reads the short messages by which the bridge and pugnora.com agree on a bout. Both
 * readers split the text into lines, check the format line first and then the exact form of the
 * second line; text that does not fit gives a refusal or a sign not marked whole. The writers
 * begin with the same format line. No file is touched here.
 */
#include "bridge/exchange.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "util/plain_text.h"
#include "util/shown_text.h"

namespace pugnora {

namespace {

constexpr std::size_t kIdDigits = 8;
// A refused line is quoted, but not at any length.
constexpr std::size_t kQuotedMax = 40;

// Takes LF and CR LF alike. A final newline opens no further line: "a\r\n" gives just "a". The
// views point into `text`, which must outlive them.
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

// Capitals only, as Hex writes them: 0000001F passes, 0000001f does not.
bool IsHex(std::string_view digits) {
  return digits.size() == kIdDigits && std::all_of(digits.begin(), digits.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
         });
}

std::string Hex(std::uint32_t value) {
  // Eight digits and the closing zero: 255 becomes 000000FF, and 32 bits never need more.
  char digits[kIdDigits + 1];
  std::snprintf(digits, sizeof digits, "%08X", static_cast<unsigned>(value));
  return digits;
}

// A line of the other side, in printable ASCII: it is shown on the DOS
// screen too.
std::string Shown(std::string_view line) {
  return ShownStart(line, kQuotedMax, [](std::string_view text) { return ShownText(text, false); });
}

std::string FormatLine() { return std::string(kBridgeFormat) + "\r\n"; }

}  // namespace

std::string IdShown(std::string_view id) { return id.empty() ? "-" : std::string(id); }

Request ReadRequest(std::string_view text) {
  const std::vector<std::string_view> lines = LinesOf(text);
  Request request;
  if (lines.empty() || lines[0] != kBridgeFormat) {
    request.refusal = "a request of another format, " + Quoted(Shown(lines.empty() ? "" : lines[0])) +
                      ": this bridge speaks " + std::string(kBridgeFormat) + "; use the pugnora.com of this pugnora";
    return request;
  }
  constexpr std::string_view kWord = "request ";
  // The order matters: the count guards lines[1], and the prefix test guards the substr, which
  // would throw on a shorter line.
  if (lines.size() < 2 || !lines[1].starts_with(kWord) || !IsHex(lines[1].substr(kWord.size()))) {
    request.refusal = "not a request of pugnora.com: " + Quoted(Shown(lines.size() < 2 ? "" : lines[1]));
    return request;
  }
  request.id = std::string(lines[1].substr(kWord.size()));
  return request;
}

// "stub ID alive TICKS"
StubSign ReadStubSign(std::string_view text) {
  const std::vector<std::string_view> lines = LinesOf(text);
  StubSign sign;
  constexpr std::string_view kStub = "stub ";
  constexpr std::string_view kAlive = " alive ";
  if (lines.size() < 2 || lines[0] != kBridgeFormat) return sign;
  const std::string_view line = lines[1];
  // The length, 5 + 8 + 7 + 8 = 28, is compared first, so the fixed offsets after it stay inside
  // the line.
  if (line.size() != kStub.size() + kIdDigits + kAlive.size() + kIdDigits || !line.starts_with(kStub) ||
      line.substr(kStub.size() + kIdDigits, kAlive.size()) != kAlive ||
      !IsHex(line.substr(kStub.size(), kIdDigits)) || !IsHex(line.substr(line.size() - kIdDigits))) {
    return sign;
  }
  // Set only once every check has passed. The ticks are checked but not returned; BoutWatch sees a
  // renewal by comparing the whole text.
  sign.whole = true;
  sign.id = std::string(line.substr(kStub.size(), kIdDigits));
  return sign;
}

std::string StubSignText(std::string_view id, std::uint32_t ticks) {
  return FormatLine() + "stub " + std::string(id) + " alive " + Hex(ticks) + "\r\n";
}

std::string AnswerText(std::string_view id, const BoutOutcome& outcome) {
  std::string text = FormatLine() + "bout " + IdShown(id);
  if (outcome.ok) return text + " ok\r\n";
  // An empty cause gets a stock text, so that a failed answer still says something on its third
  // line.
  const std::string cause = outcome.cause.empty() ? "the bout failed" : outcome.cause;
  return text + " failed\r\n" + PcScreenLine(cause, kCauseMax) + "\r\n";
}

// A new `renewal` is what makes two answers for one bout differ: 255 for a bout without screen
// ends the line in "taken 000000FF".
std::string ServingAnswerText(std::string_view id, bool screen, std::uint32_t renewal) {
  return FormatLine() + "bout " + std::string(id) + (screen ? " screen " : " taken ") + Hex(renewal) + "\r\n";
}

}  // namespace pugnora
