/*
 * Turns a loaded bout, its card, seed and key log into replay text, and turns such text back into
 * those parts after checking it. ReplayText appends its records through one Writer and closes with
 * a hash of all it wrote; ReadReplay takes them with one Reader in the same fixed order, so the
 * two sequences must be changed together. A bad line throws a Fault from whatever depth finds it,
 * and ReadReplay hands it back as a value. RebuildLoadedMatch then copies a match that was read
 * onto a bout that already has its platform.
 */
#include "replay/replay_file.h"

#include <xxhash.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "hostdata/roster.h"
#include "match/match_flow.h"
#include "platform/file_read.h"
#include "util/plain_text.h"
#include "util/shown_text.h"
#include "util/version.h"

namespace pugnora {

namespace {

constexpr std::string_view kFormatRecord = "pugnora-replay";
constexpr std::string_view kCheckRecord = "check";
constexpr std::size_t kCheckDigits = 16;

// The match settings as the settings line gave them.
struct SettingField {
  std::string_view record;
  float Bout::*number;
};
// Writing, reading and RebuildLoadedMatch loop over this one table, so its order is the order of
// the settings lines; moving an entry makes Take refuse a replay written in the old order.
constexpr std::array<SettingField, 5> kSettingFields = {{
    {"minutes", &Bout::roundMinutes},
    {"rounds", &Bout::roundCount},
    {"knockdown-limit", &Bout::knockdownLimit},
    {"knockdown-limit-on", &Bout::knockdownLimitOn},
    {"saved-by-bell", &Bout::savedByBell},
}};

std::string_view PointName(KeyPoint point) { return point == KeyPoint::Poll ? "poll" : "wait"; }

// ---- writing ---------------------------------------------------------------

bool KeptAsIs(char c) { return c >= 0x20 && c < 0x7F && c != '\\'; }

// A blank inside the text stays, one at either end is escaped: " a b " becomes "\x20a b\x20".
// Control characters are escaped too, so a line feed in a name comes out as \x0A and cannot break
// the record's line.
void AppendEscaped(std::string& out, std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool edgeBlank = c == ' ' && (i == 0 || i + 1 == text.size());
    if (KeptAsIs(c) && !edgeBlank) {
      out += c;
      continue;
    }
    char hex[5];
    // The cast matters where char is signed: byte 0xE9 gives \xE9, while a negative int would
    // print as FFFFFFE9 and be cut. Four characters and the terminating null fill the five bytes.
    std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(c));
    out += hex;
  }
}

std::string Escaped(std::string_view text) {
  std::string escaped;
  AppendEscaped(escaped, text);
  return escaped;
}

class Writer {
 public:
  void Text(std::string_view record, std::string_view text) {
    out_ += record;
    if (!text.empty()) {
      out_ += ' ';
      AppendEscaped(out_, text);
    }
    out_ += '\n';
  }
  void Fields(std::string_view record, std::initializer_list<std::string_view> fields) {
    out_ += record;
    // Fields go out unescaped, so the caller passes none with a line feed, and a blank only in the
    // last one, where Split leaves it whole.
    for (std::string_view field : fields) out_.append(" ").append(field);
    out_ += '\n';
  }
  void Move(int slot, const Fighter& f) {
    out_.append("move ").append(std::to_string(slot)).append(" ").append(DescribeNumber(f.moveNumber[slot]));
    out_.append(" ").append(DescribeNumber(f.moveValue[slot]));
    if (!f.moveName[slot].empty()) {
      out_ += ' ';
      AppendEscaped(out_, f.moveName[slot]);
    }
    out_ += '\n';
  }
  std::string& Out() { return out_; }

 private:
  std::string out_;
};

void WriteCard(Writer& w, std::string_view card) {
  std::size_t start = 0;
  // Only CR LF pairs divide the card: "A", CR LF, "B" gives "card A" and then "card-end B", while
  // a lone CR or LF stays in its text and is escaped. An empty card writes no record.
  for (std::size_t end = card.find("\r\n"); end != std::string_view::npos; end = card.find("\r\n", start)) {
    w.Text("card", card.substr(start, end - start));
    start = end + 2;
  }
  // A card that does not end with its line end keeps what follows the last.
  if (start < card.size()) w.Text("card-end", card.substr(start));
}

void WriteFighter(Writer& w, const Fighter& f, int i) {
  w.Fields("fighter", {std::to_string(i)});
  for (const FighterField& field : kFighterFields) {
    if (field.text != nullptr) {
      w.Text(field.name, f.*field.text);
    } else {
      w.Fields(field.name, {DescribeNumber(f.*field.number)});
    }
  }
  for (int slot = 1; slot <= kSlots; ++slot) w.Move(slot, f);
}

std::string CheckDigits(std::string_view bytes) {
  char hex[kCheckDigits + 1];
  // Lower case and padded with zeros, so that equal hashes give equal strings; CheckChecksum
  // compares the digits as text and accepts no capitals.
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(XXH3_64bits(bytes.data(), bytes.size())));
  return hex;
}

// ---- reading ---------------------------------------------------------------

struct Fault {
  ReplayFault fault;
};

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return c - 'A' + 10;
}

// The lines of a replay, taken one record at a time in the order they must
// come. Each is found as it is taken, so that a file of many short lines
// costs no more than its bytes.
class Reader {
 public:
  // Holds a view of the text, which must therefore outlive the reader and the views that Take and
  // Split return.
  explicit Reader(std::string_view text) : text_(text) {}

  std::size_t LineNumber() const { return at_; }
  bool AtEnd() const { return next_ >= text_.size(); }
  [[noreturn]] void FaultHere(const std::string& what) const { throw Fault{{at_, what}}; }

  // The name of the next line's record, empty at the end.
  std::string_view NextRecord() const {
    if (AtEnd()) return {};
    const std::string_view line = NextLine();
    return line.substr(0, line.find(' '));
  }

  // The rest of the next line, which must be a `record`.
  std::string_view Take(std::string_view record) {
    if (AtEnd()) {
      ++at_;
      FaultHere("the replay ends where its " + Quoted(record) + " record should be");
    }
    const std::string_view line = NextLine();
    // The position moves on before the name is checked, so a fault here or in the caller's parsing
    // of the rest names this line.
    next_ += line.size() + 1;
    ++at_;
    const std::string_view name = line.substr(0, line.find(' '));
    if (name != record) {
      FaultHere(Quoted(Shown(line)) + " stands where the " + Quoted(record) + " record should be");
    }
    return name.size() < line.size() ? line.substr(name.size() + 1) : std::string_view();
  }

  std::string TakeText(std::string_view record) { return Unescaped(Take(record)); }

  float TakeNumber(std::string_view record) { return Number(Take(record)); }

  // The first `count` blank-separated fields of `rest`, none of them empty,
  // and then what follows them (perhaps nothing).
  std::vector<std::string_view> Split(std::string_view rest, std::size_t count) const {
    std::vector<std::string_view> parts;
    // Gives `count` + 1 parts: with `count` 3, "1 7 2.5 Left hook" yields "1", "7", "2.5" and
    // "Left hook". Two blanks in a row make an empty field, which faults with the number of fields
    // found before it.
    for (std::size_t k = 0; k < count; ++k) {
      const std::size_t blank = rest.find(' ');
      parts.push_back(rest.substr(0, blank));
      rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
      if (parts.back().empty()) {
        FaultHere("the record has " + std::to_string(k) + " of its " + std::to_string(count) + " fields");
      }
    }
    parts.push_back(rest);
    return parts;
  }

  float Number(std::string_view text) const {
    float v = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be used up: "3x" stops at the x and faults, as does "1e99", which is out
    // of a float's range.
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) {
      FaultHere(Quoted(Shown(text)) + " is not a number");
    }
    return v;
  }

  std::uint64_t Whole(std::string_view text) const {
    const std::optional<std::uint64_t> v = WholeNumber(text);
    if (!v) FaultHere(Quoted(Shown(text)) + " is not a whole number");
    return *v;
  }

  std::string Unescaped(std::string_view text) const {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
      if (c == '\\') {
        // The length test comes first and guards the reads after it; `i` + 3 is the last digit's
        // index. \x41 gives 4 * 16 + 1 = 65, and the loop's own step then passes that last digit.
        if (i + 3 >= text.size() || text[i + 1] != 'x' || !IsHexDigit(text[i + 2]) || !IsHexDigit(text[i + 3])) {
          FaultHere("a backslash that does not begin \\xHH");
        }
        out += static_cast<char>(HexValue(text[i + 2]) * 16 + HexValue(text[i + 3]));
        i += 3;
      } else if (c >= 0x20 && c < 0x7F) {
        out += c;
      } else {
        FaultHere("a raw byte " + HexByte(c) + "; bytes outside printable ASCII are written \\xHH");
      }
    }
    return out;
  }

  // Text named in a fault: escaped, and cut when it is long.
  static std::string Shown(std::string_view text) { return ShownStart(text, 60, Escaped); }

 private:
  static std::string HexByte(char c) {
    char hex[5];
    std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned char>(c));
    return hex;
  }

  // The line from `next_` to its end or to the end of the text.
  std::string_view NextLine() const {
    const std::size_t end = text_.find('\n', next_);
    return text_.substr(next_, end == std::string_view::npos ? std::string_view::npos : end - next_);
  }

  std::string_view text_;
  std::size_t next_ = 0;  // where the next line begins
  std::size_t at_ = 0;    // lines taken; the last one taken is line at_
};

void ReadFormat(Reader& r) {
  if (r.NextRecord() != kFormatRecord) {
    throw Fault{{1, "not a replay: it does not begin with " + Quoted(kFormatRecord)}};
  }
  const std::string_view version = r.Take(kFormatRecord);
  if (version != std::to_string(kReplayFormat)) {
    r.FaultHere("format version " + Quoted(Reader::Shown(version)) + " is not one this program reads (it reads " +
                std::to_string(kReplayFormat) + ")");
  }
}

// The last line holds the checksum of every byte before it.
void CheckChecksum(std::string_view text) {
  // Equals the last line's number when the text ends in a line feed; without one, the unfinished
  // line is one further. The caller has ruled out an empty text, on which back() would be
  // undefined.
  const auto lineEnds = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
  if (text.back() != '\n') {
    throw Fault{{lineEnds + 1, "the line has no end: the replay is cut short"}};
  }
  const std::string_view lines = text.substr(0, text.size() - 1);
  // Dropping the final line feed lets rfind find the one before the last line. For "a", LF, "check
  // X", LF it finds index 1, so the first two bytes are covered and "check X" is the last line; a
  // text of one line covers nothing.
  const std::size_t lastEnd = lines.rfind('\n');
  const std::string_view covered = lastEnd == std::string_view::npos ? std::string_view() : text.substr(0, lastEnd + 1);
  const std::string_view last = lines.substr(covered.size());
  const std::string prefix = std::string(kCheckRecord) + " ";
  if (!last.starts_with(prefix)) {
    throw Fault{{lineEnds + 1, "no checksum line: the replay is cut short"}};
  }
  const std::string_view digits = last.substr(prefix.size());
  if (digits.size() != kCheckDigits || digits.find_first_not_of("0123456789abcdef") != std::string_view::npos) {
    throw Fault{{lineEnds, Quoted(Reader::Shown(digits)) + " is not a checksum of 16 hexadecimal digits"}};
  }
  if (digits != CheckDigits(covered)) {
    throw Fault{{lineEnds, "the checksum does not match: the replay has been changed or damaged"}};
  }
}

void ReadProgram(Reader& r, Replay& replay) {
  replay.program = r.TakeText("program");
  if (replay.program != kVersion) {
    r.FaultHere("written by pugnora " + Reader::Shown(replay.program) + ", and this is pugnora " +
                std::string(kVersion) + "; a replay is exact only for the version that wrote it");
  }
}

// No more of a card than the plugin reads of one.
void ReadCard(Reader& r, Replay& replay) {
  const auto keep = [&](std::string_view text) {
    replay.cardText += text;
    if (replay.cardText.size() > kCardBound.bytes) r.FaultHere("the card is " + TooLarge(kCardBound));
  };
  while (r.NextRecord() == "card") keep(r.TakeText("card") + "\r\n");
  // At most one closing piece is taken, without a line end; a further card record would meet the
  // Take of "fighter" and fault.
  if (r.NextRecord() == "card-end") keep(r.TakeText("card-end"));
}

// The slots' names go into `texts`, fighter 1's 50 and then fighter 2's,
// which the bout keeps as the names its slots view.
void ReadFighter(Reader& r, Fighter& f, int i, std::vector<std::string>& texts) {
  if (r.Whole(r.Take("fighter")) != static_cast<std::uint64_t>(i)) {
    r.FaultHere("fighter " + std::to_string(i) + " should come here");
  }
  for (const FighterField& field : kFighterFields) {
    if (field.text != nullptr) {
      f.*field.text = r.TakeText(field.name);
    } else {
      f.*field.number = r.TakeNumber(field.name);
    }
  }
  for (int slot = 1; slot <= kSlots; ++slot) {
    const std::vector<std::string_view> parts = r.Split(r.Take("move"), 3);
    if (r.Whole(parts[0]) != static_cast<std::uint64_t>(slot)) {
      r.FaultHere("slot " + std::to_string(slot) + " should come here");
    }
    f.moveNumber[slot] = r.Number(parts[1]);
    f.moveValue[slot] = r.Number(parts[2]);
    NameSlot(texts, f, i, slot, r.Unescaped(parts[3]));
  }
}

void ReadMatch(Reader& r, Replay& replay) {
  Bout& m = replay.match;
  auto texts = NewMoveTexts();
  for (int i = 1; i <= 2; ++i) ReadFighter(r, m.fighter[i], i, *texts);
  // Handed over once both fighters are filled; only the pointer moves, so the strings that the
  // slots' names view stay where they are.
  m.moveTexts = std::move(texts);
  m.refereeName = r.TakeText("referee");
  // The referee line was the last taken, so the next is the first setting; noted before the loop
  // moves on, for OpenReplayText to name when the settings fail.
  replay.settingsLine = r.LineNumber() + 1;
  for (const SettingField& field : kSettingFields) m.*field.number = r.TakeNumber(field.record);
}

// The keys in the order taken, each poll's and each wait's number above
// the one before; none past the totals of the end record.
void ReadKeys(Reader& r, Replay& replay) {
  // The totals come after the keys, so each key's line is remembered for a fault found only once
  // the end record is read.
  std::vector<std::size_t> keyLines;
  std::uint64_t lastNumber[2] = {0, 0};
  while (r.NextRecord() == "key") {
    const std::vector<std::string_view> parts = r.Split(r.Take("key"), 2);
    KeyTaken key;
    if (parts[0] == "poll") {
      key.point = KeyPoint::Poll;
    } else if (parts[0] != "wait") {
      r.FaultHere(Quoted(Reader::Shown(parts[0])) + " is neither a poll nor a wait");
    } else {
      key.point = KeyPoint::Wait;
    }
    key.number = r.Whole(parts[1]);
    // Polls and waits count apart: poll 37, wait 3, poll 40 passes, a second poll 37 does not.
    // Both start from 0, so number 0 is refused. ReplayPlatform relies on the rise, as it looks
    // only at the next unused key.
    std::uint64_t& last = lastNumber[key.point == KeyPoint::Poll ? 0 : 1];
    if (key.number <= last) {
      r.FaultHere("a key at " + std::string(PointName(key.point)) + " " + std::to_string(key.number) +
                  ", which is not after the one before (" + std::to_string(last) + ")");
    }
    last = key.number;
    key.key = r.Unescaped(parts[2]);
    if (key.key.empty()) r.FaultHere("a key record without its key");
    replay.keys.keys.push_back(std::move(key));
    keyLines.push_back(r.LineNumber());
  }
  const std::vector<std::string_view> totals = r.Split(r.Take("end"), 4);
  // Split gives a fifth part for whatever follows the four fields, and it must be empty.
  if (totals[0] != "polls" || totals[2] != "waits" || !totals[4].empty()) {
    r.FaultHere("the end record is not 'end polls N waits M'");
  }
  replay.keys.polls = r.Whole(totals[1]);
  replay.keys.waits = r.Whole(totals[3]);
  for (std::size_t k = 0; k < replay.keys.keys.size(); ++k) {
    const KeyTaken& key = replay.keys.keys[k];
    const std::uint64_t total = key.point == KeyPoint::Poll ? replay.keys.polls : replay.keys.waits;
    if (key.number > total) {
      throw Fault{{keyLines[k], "a key at " + std::string(PointName(key.point)) + " " + std::to_string(key.number) +
                                    ", past the bout's last (" + std::to_string(total) + ")"}};
    }
  }
}

}  // namespace

std::string ReplayText(const Bout& loaded, std::string_view cardText, std::uint64_t seed, const BoutLog& log) {
  Writer w;
  w.Fields(kFormatRecord, {std::to_string(kReplayFormat)});
  w.Text("program", kVersion);
  w.Fields("seed", {std::to_string(seed)});
  WriteCard(w, cardText);
  for (int i = 1; i <= 2; ++i) WriteFighter(w, loaded.fighter[i], i);
  w.Text("referee", loaded.refereeName);
  for (const SettingField& field : kSettingFields) w.Fields(field.record, {DescribeNumber(loaded.*field.number)});
  for (const KeyTaken& key : log.keys) {
    std::string text;
    AppendEscaped(text, key.key);
    w.Fields("key", {PointName(key.point), std::to_string(key.number), text});
  }
  w.Fields("end", {"polls", std::to_string(log.polls), "waits", std::to_string(log.waits)});
  std::string& out = w.Out();
  // Hashed before the check line is appended to the same string, since the sum covers only what
  // stands before that line.
  const std::string check = CheckDigits(out);
  out.append(kCheckRecord).append(" ").append(check).append("\n");
  // `out` is a reference into the writer, so without the move the return would copy the whole
  // text.
  return std::move(out);
}

std::optional<ReplayFault> ReadReplay(std::string_view text, Replay& replay) {
  // Card text and keys are appended while reading, so a replay used before must start empty. After
  // a fault it holds whatever was read up to then.
  replay = Replay{};
  if (text.empty()) return ReplayFault{1, "the file is empty: not a replay"};
  Reader r(text);
  try {
    ReadFormat(r);
    // The format goes first so that another kind of file or format version is named as such; the
    // checksum comes before the other records so that damage is reported as damage and not as some
    // odd record.
    CheckChecksum(text);
    ReadProgram(r, replay);
    replay.seed = r.Whole(r.Take("seed"));
    ReadCard(r, replay);
    ReadMatch(r, replay);
    ReadKeys(r, replay);
    // CheckChecksum has already compared the digits of the last line. An earlier check line,
    // itself covered by that sum, would be taken here and leave lines over.
    r.Take(kCheckRecord);
    if (!r.AtEnd()) r.FaultHere("a second checksum line before the last");
  } catch (const Fault& f) {
    return f.fault;
  }
  return std::nullopt;
}

void RebuildLoadedMatch(Bout& b, const Replay& replay) {
  // The start values go in first, so that whatever they set gives way to the loaded fields copied
  // below.
  SetStartValues(b);
  PrepareForCard(b);
  for (int i = 1; i <= 2; ++i) {
    const Fighter& from = replay.match.fighter[i];
    Fighter& f = b.fighter[i];
    CopyFields(kFighterFields, from, f);
    f.moveNumber = from.moveNumber;
    f.moveName = from.moveName;
    f.moveValue = from.moveValue;
  }
  // The slots view the replay's names: the bout shares them, so that it
  // outlives the replay it was rebuilt from.
  b.moveTexts = replay.match.moveTexts;
  b.refereeName = replay.match.refereeName;
  for (const SettingField& field : kSettingFields) b.*field.number = replay.match.*field.number;
  // Comes last because it judges the settings just copied.
  CheckSettings(b, "the minutes record");
}

}  // namespace pugnora
