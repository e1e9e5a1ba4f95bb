/*
 * Turns a card that has been read into an ordered JSON object, and such JSON back into a checked
 * card. CardJson builds the output from small helpers that each give one value or object. The
 * other way, ParseCardJson yields the tree and RequestFromJson walks down it, starting from
 * neutral content so that absent keys keep their neutral values. Objects with fixed keys go
 * through Members, which refuses unknown keys before readers such as Text, Number and Record check
 * and convert the values. The first fault throws CardError, so no half-read card is returned.
 * HostIndex supplies names, numbers and counts in both directions.
 */
#include "card_json.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

#include "card_lines.h"
#include "card_text.h"
#include "cli/command_line.h"
#include "json/json_reading.h"
#include "util/plain_text.h"

namespace pugnora::card {

namespace {

// Every whole number up to here is exact in a float.
constexpr double kExactWhole = 16777216;
// Below 2^24, so this limit is itself exact as a float.
constexpr double kMaxWeight = 9999999;
// 16777215, the number whose low 24 bits are all set; as a float it is still exact.
constexpr double kMaxStyle = kExactWhole - 1;

// ---- show --------------------------------------------------------------

Json TextJson(const std::string& cardBytes) { return Utf8Text(cardBytes); }

Json SlotJson(int slot, const SlotView& s) {
  Json j;
  j["slot"] = slot;
  j["move"] = JsonNumber(s.move);
  j["name"] = TextJson(s.name);
  j["value"] = JsonNumber(s.value);
  AddFill(j, s.kept, s.strike);
  return j;
}

Json DerivedJson(const FighterView& v) {
  Json j;
  j["rosterNumber"] = JsonNumber(v.rosterNumber);
  j["weight"] = JsonNumber(v.weight);
  j["weightShown"] = TextJson(v.weightShown);
  j["startHealth"] = JsonNumber(v.startHealth);
  j["styleBits"] = v.styleBits;
  j["strikeBonus"] = JsonNumber(v.strikeBonus);
  j["powerBonus"] = JsonNumber(v.powerBonus);
  j["grappleBonus"] = JsonNumber(v.grappleBonus);
  j["strikeShare"] = JsonNumber(v.strikeShare);
  j["cornerperson"] = TextJson(v.cornerName);
  Json slots = Json::array();
  // Slots count from 1 in the JSON, but v.slots counts from 0, hence the - 1. Fighter::moveNumber
  // differs: it is indexed by the slot number itself.
  for (int slot = 1; slot <= kSlots; ++slot) slots.push_back(SlotJson(slot, v.slots[static_cast<std::size_t>(slot - 1)]));
  j["repertoire"] = slots;
  return j;
}

// A move or manager as make takes it back: by its name where no other record
// has that name (make looks a name up exactly as written, and a line break
// cannot be written in a text of the card), else by its number.
template <typename Entry>
Json RecordJson(float number, const std::vector<Entry>& entries) {
  const auto record = std::find_if(entries.begin(), entries.end(), [number](const Entry& e) { return e.number == number; });
  // A number without a record, or one whose name cannot be used, stays a number. Text refuses line
  // breaks, so such a name could not be read back.
  if (record == entries.end() || record->name.empty() || record->name.find_first_of("\r\n") != std::string::npos) {
    return JsonNumber(number);
  }
  const auto named = [&record](const Entry& e) { return e.name == record->name; };
  // The count includes the record itself, so 1 means the name is its own. If records 4 and 9 share
  // a name, both are written as numbers, since a lookup by name could not tell them apart.
  if (std::count_if(entries.begin(), entries.end(), named) != 1) return JsonNumber(number);
  return TextJson(record->name);
}

// The moves up to the last that is not 0.
Json MovesJson(const Fighter& f, HostIndex& host) {
  // Trailing zeros are dropped, but a zero between moves stays, because the position in the list
  // is the slot. Slots holding 5, 0, 7 and then only zeros give a count of 3 and a list of three
  // entries.
  int count = kSlots;
  while (count > 0 && f.moveNumber[static_cast<std::size_t>(count)] == 0) --count;
  Json moves = Json::array();
  for (int slot = 1; slot <= count; ++slot) {
    moves.push_back(RecordJson(f.moveNumber[static_cast<std::size_t>(slot)], host.Moves()));
  }
  return moves;
}

// A card field points either to a text member or to a number member of Fighter, and the text
// pointer being null selects the number. The manager is picked out by its member pointer, as it is
// the one number here that may be written as a name.
Json FieldJson(const Fighter& f, const FighterField& field, HostIndex& host) {
  if (field.text != nullptr) return TextJson(f.*field.text);
  if (field.number == &Fighter::managerNumber) return RecordJson(f.managerNumber, host.Managers());
  return JsonNumber(f.*field.number);
}

Json FighterJson(const Fighter& f, const FighterView& v, HostIndex& host) {
  Json j;
  for (const FighterField& field : kCardFields) {
    j[std::string(field.name)] = FieldJson(f, field, host);
    // Written only when true, right after the name, because the ordered JSON keeps the order of
    // insertion. Without the key, make takes it as false.
    if (field.text == &Fighter::name && v.rosterNumber == 0) j["unlisted"] = true;
  }
  j["moves"] = MovesJson(f, host);
  j["derived"] = DerivedJson(v);
  return j;
}

// ---- make --------------------------------------------------------------

bool IsIdentifier(const std::string& key) {
  // The casts to unsigned char are needed: bytes of UTF-8 above 127 can be negative as char, which
  // the character tests of the C library do not allow.
  if (key.empty() || std::isdigit(static_cast<unsigned char>(key[0]))) return false;
  for (const char c : key) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  }
  return true;
}

// A key that is no identifier is written as a JSON text, in ASCII.
std::string KeyPath(const std::string& path, const std::string& key) {
  // The path of the whole JSON is empty, so "lines" becomes .lines, and the key "12" within it
  // becomes .lines."12", quoted because it starts with a digit.
  return path + "." + (IsIdentifier(key) ? key : Json(key).dump(-1, ' ', true));
}

std::string QuotedList(const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : ", ") + DoubleQuoted(name);
  return list;
}

// Numbers in messages: whole ones below 1e15 are written out in full, as 2000, and others with up
// to 17 significant digits, enough to tell any two doubles apart. So 0.1 is shown as
// 0.10000000000000001.
std::string Describe(double v) {
  if (v == std::floor(v) && std::fabs(v) < 1e15) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.0f", v);
    return buffer;
  }
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.17g", v);
  return buffer;
}

// As this never returns, the checks below can go straight on after it and rely on the condition
// they have just tested.
[[noreturn]] void Refuse(const std::string& path, const std::string& what) { throw CardError(path + ": " + what); }

std::string TypeName(const Json& j) {
  if (j.is_string()) return "a text";
  if (j.is_boolean()) return "true or false";
  if (j.is_number()) return "a number";
  if (j.is_array()) return "a list";
  if (j.is_object()) return "an object";
  return "null";
}

[[noreturn]] void WrongType(const std::string& path, const Json& j, const std::string& wanted) {
  Refuse(path, wanted + " is needed, not " + TypeName(j));
}

// An object's members, each key checked against the keys it may have.
class Members : public JsonMembers<Json> {
 public:
  // The base is built before the type is tested, so it is also handed values that are not objects.
  // Once the constructor has finished, the value is an object and all its keys are known ones.
  Members(const Json& object, std::string path, const std::vector<std::string>& keys)
      : JsonMembers(object, keys), path_(std::move(path)) {
    if (!object.is_object()) WrongType(path_.empty() ? "the JSON" : path_, object, "an object");
    if (const std::optional<std::string> key = Unknown()) {
      // front() needs at least one name back, so the list of allowed keys must not be empty.
      const std::vector<std::string> nearest = NearestNames(keys, *key, 1);
      Refuse(KeyPath(path_, *key), "unknown key (nearest: " + DoubleQuoted(nearest.front()) + ")");
    }
  }
  std::string Path(const std::string& key) const { return KeyPath(path_, key); }
  const std::string& Path() const { return path_; }

 private:
  // Where the object stands in the JSON, for messages; empty for the outermost one.
  std::string path_;
};

// A text of the card: PC characters only, no line break.
std::string Text(const Json& j, const std::string& path) {
  if (!j.is_string()) WrongType(path, j, "a text");
  const std::string& utf8 = j.get_ref<const std::string&>();
  // Searching the UTF-8 bytes is enough, since CR and LF never occur inside a character of several
  // bytes.
  if (utf8.find_first_of("\r\n") != std::string::npos) Refuse(path, "holds a line break, which would end its card line");
  const PcText text = PcTextOf(utf8);
  if (text.outside) {
    Refuse(path, "holds " + CodePointName(*text.outside) + ", which is not in the PC character set of the card");
  }
  return text.bytes;
}

double Number(const Json& j, const std::string& path) {
  if (!j.is_number()) WrongType(path, j, "a number");
  const double v = j.get<double>();
  // The limit is tested on the double, before a caller narrows it to float: a conversion beyond
  // the float range would be undefined. Written as a negated <=, the test would also refuse NaN.
  // 1e39 is refused, while 3e38 passes.
  if (!(std::fabs(v) <= FLT_MAX)) Refuse(path, Describe(v) + " is too large for a card");
  return v;
}

double Whole(const Json& j, const std::string& path) {
  const double v = Number(j, path);
  // 3.0 counts as whole and 2.5 does not. Negative numbers pass, so the range is left to the
  // callers.
  if (v != std::floor(v)) Refuse(path, Describe(v) + " is not a whole number");
  return v;
}

// Both limits are allowed values. They are compared as doubles, before narrowing, because 16777217
// would become 16777216 as a float and so slip under a limit of 16777216.
float WholeIn(const Json& j, const std::string& path, double low, double high) {
  const double v = Whole(j, path);
  if (v < low || v > high) Refuse(path, Describe(v) + " is outside " + Describe(low) + " to " + Describe(high));
  return static_cast<float>(v);
}

// A move or manager: a record number, or a name looked up in the host's
// records. Texts of the card in messages are its bytes, shown safely where
// the message is printed.
template <typename Entry>
float Record(const Json& j, const std::string& path, float count, const std::vector<Entry>& (HostIndex::*records)(),
             HostIndex& host, const std::string& file, const std::string& zero, const char* kind) {
  // The name branch fetches the record list through the member pointer, which lets one function
  // serve moves and managers. The number branch needs only the count and never asks for the list.
  if (j.is_string()) {
    const std::string name = Text(j, path);
    const std::vector<Entry>& entries = (host.*records)();
    const float number = NumberNamed(entries, name);
    // 0 is the lookup's answer for no match, so a name can never stand for the empty entry; that
    // has to be given as the number 0.
    if (number == 0) {
      const std::vector<std::string> nearest = NearestRecordNames(entries, name);
      Refuse(path, std::string("no ") + kind + " named " + DoubleQuoted(name) + " in " + file + NearestText(nearest));
    }
    return number;
  }
  if (!j.is_number()) WrongType(path, j, std::string("a ") + kind + " number or name");
  const double v = Whole(j, path);
  // 0 is accepted along with 1 to count: it means no record, and the message says through `zero`
  // what that does for this kind.
  if (v < 0 || v > static_cast<double>(count)) {
    Refuse(path, Describe(v) + " is not a " + kind + " number: " + file + " holds " + Describe(count) + " (" + zero + ")");
  }
  return static_cast<float>(v);
}

float Endurance(const Json& j, const std::string& path) {
  const double v = Number(j, path);
  if (v >= 2000) Refuse(path, Describe(v) + " gives no start health: endurance must be below 2000");
  return static_cast<float>(v);
}

float Toughness(const Json& j, const std::string& path) {
  const double v = Number(j, path);
  if (v >= 500) Refuse(path, Describe(v) + " gives no start health: toughness must be below 500");
  return static_cast<float>(v);
}

float Weight(const Json& j, const std::string& path) {
  const double v = Number(j, path);
  // Fractions are allowed, as the value comes from Number and not from Whole. Both ends of the
  // range are allowed too.
  if (v < 0 || v > kMaxWeight) Refuse(path, Describe(v) + " is outside 0 to " + Describe(kMaxWeight));
  return static_cast<float>(v);
}

float Gender(const Json& j, const std::string& path) {
  const double v = Number(j, path);
  // JSON true and false do not get this far: Number refuses them, although they look like 1 and 0.
  if (v != 0 && v != 1) Refuse(path, Describe(v) + " is not a gender: 0 (male) or 1 (female)");
  return static_cast<float>(v);
}

void ReadMoves(const Json& j, const std::string& path, Fighter& f, HostIndex& host) {
  if (!j.is_array()) WrongType(path, j, "a list of moves");
  // This check must come before the loop, which writes to slot k + 1 and would otherwise run past
  // the last slot.
  if (j.size() > kSlots) {
    Refuse(path, std::to_string(j.size()) + " moves, but a fighter has " + std::to_string(kSlots) + " slots");
  }
  const float count = host.Counts().moves;
  for (std::size_t k = 0; k < j.size(); ++k) {
    // The list counts from 0 and the slots from 1, so a message about moves[2] is about slot 3.
    // Slots beyond the end of the list keep the value the Fighter started with.
    f.moveNumber[k + 1] = Record(j[k], path + "[" + std::to_string(k) + "]", count, &HostIndex::Moves, host,
                                 "moves.dat", "0 ends the list", "move");
  }
}

// Each number of a fighter's card fields, checked as the card needs it.
float FighterNumber(float Fighter::*field, const Json& j, const std::string& path, HostIndex& host) {
  // The member pointer selects the check. Whatever is not named here falls through to the manager
  // lookup, so a new number field in kCardFields needs its own branch, or its value would be
  // checked against the manager count.
  if (field == &Fighter::weight) return Weight(j, path);
  if (field == &Fighter::gender) return Gender(j, path);
  if (field == &Fighter::enduranceRating) return Endurance(j, path);
  if (field == &Fighter::toughnessRating) return Toughness(j, path);
  if (field == &Fighter::styleFlags) return WholeIn(j, path, 0, kMaxStyle);
  // The last of them, the manager.
  return Record(j, path, host.Counts().managers, &HostIndex::Managers, host, "managers.dat", "0 for none", "manager");
}

// The keys of a fighter's object: the card's fields, with "unlisted" after
// the name.
std::vector<std::string> FighterKeys() {
  std::vector<std::string> keys;
  for (const FighterField& field : kCardFields) {
    keys.emplace_back(field.name);
    if (field.text == &Fighter::name) keys.emplace_back("unlisted");
  }
  // "derived" is listed only so that Members lets it pass; FighterFromJson never looks at it,
  // which lets show's output be given to make as it is.
  keys.insert(keys.end(), {"moves", "derived"});
  return keys;
}

// A field whose key is absent keeps the value of a new Fighter, and `unlisted` is then left as the
// caller set it. Values are read in the order of kCardFields, not of the JSON, so with several
// faults the first in that order is reported.
Fighter FighterFromJson(const Json& j, const std::string& path, HostIndex& host, bool& unlisted) {
  const Members m(j, path, FighterKeys());
  Fighter f;
  if (const Json* v = m.Find("unlisted")) {
    if (!v->is_boolean()) WrongType(m.Path("unlisted"), *v, "true or false");
    unlisted = v->get<bool>();
  }
  for (const FighterField& field : kCardFields) {
    const std::string key(field.name);
    const Json* v = m.Find(key);
    if (v == nullptr) continue;
    if (field.text != nullptr) {
      f.*field.text = Text(*v, m.Path(key));
    } else {
      f.*field.number = FighterNumber(field.number, *v, m.Path(key), host);
    }
  }
  if (const Json* v = m.Find("moves")) ReadMoves(*v, m.Path("moves"), f, host);
  return f;
}

// `s` comes in by value holding the starting settings, and each key present replaces one of them.
// Giving only "rounds" leaves the other four as they came.
SettingsContent SettingsFromJson(const Json& j, const std::string& path, SettingsContent s) {
  const Members m(j, path, {"minutes", "rounds", "knockdownLimit", "savedByBell", "rest"});
  // The plugin's own checks of the settings judge the round length and
  // count when the card is made, as for a card the host writes.
  if (const Json* v = m.Find("minutes")) s.minutes = static_cast<float>(Number(*v, m.Path("minutes")));
  if (const Json* v = m.Find("rounds")) s.rounds = static_cast<float>(Number(*v, m.Path("rounds")));
  if (const Json* v = m.Find("knockdownLimit")) s.knockdownLimit = WholeIn(*v, m.Path("knockdownLimit"), 0, kExactWhole);
  if (const Json* v = m.Find("savedByBell")) {
    if (!v->is_boolean()) WrongType(m.Path("savedByBell"), *v, "true or false");
    s.savedByBell = v->get<bool>();
  }
  if (const Json* v = m.Find("rest")) s.rest = Text(*v, m.Path("rest"));
  return s;
}

// Card line numbers as keys: 1 to 221, then lines after the card's end that
// follow on from 222.
std::map<int, std::string> LinesFromJson(const Json& j, const std::string& path) {
  if (!j.is_object()) WrongType(path, j, "an object of card lines");
  std::map<int, std::string> lines;
  for (const auto& [key, value] : j.items()) {
    const std::string at = KeyPath(path, key);
    const std::optional<std::uint64_t> number = WholeNumber(key);
    // The upper limit also keeps the conversion to int within range.
    if (!number || *number < 1 || static_cast<double>(*number) > kExactWhole) Refuse(at, "is not a card line number");
    lines[static_cast<int>(*number)] = Text(value, at);
  }
  int expected = kCardLines + 1;
  for (auto it = lines.upper_bound(kCardLines); it != lines.end(); ++it, ++expected) {
    if (it->first != expected) {
      Refuse(KeyPath(path, std::to_string(it->first)),
             "lines after the card's " + std::to_string(kCardLines) + " follow on from " +
                 std::to_string(kCardLines + 1) + ", and line " + std::to_string(expected) + " is missing");
    }
  }
  return lines;
}

}  // namespace

std::string NearestText(const std::vector<std::string>& nearest) {
  return nearest.empty() ? std::string(", which holds none") : " (nearest: " + QuotedList(nearest) + ")";
}

Json JsonNumber(float value) {
  // JSON has no infinity or NaN, so these become null, which make refuses where it needs a number.
  if (!std::isfinite(value)) return nullptr;
  // The limit keeps the conversion to a 64-bit integer within its range. Larger whole numbers take
  // the path below.
  if (value == std::floor(value) && std::fabs(value) < 1e15f) return static_cast<std::int64_t>(value);
  // make takes a JSON number as a double too.
  return std::strtod(ShortestNumberText(value).c_str(), nullptr);
}

void AddFill(Json& j, bool kept, bool strike) {
  j["fill"] = kept ? "keep" : "replace";
  if (kept) j["thrownAs"] = strike ? "strike" : "takedown";
}

Json CardJson(const CardReading& reading, const std::map<int, std::string>& lines, HostIndex& host) {
  Json j;
  Json fighters = Json::array();
  for (std::size_t i = 0; i < 2; ++i) {
    fighters.push_back(FighterJson(reading.content.fighters[i], reading.fighters[i], host));
  }
  j["fighters"] = fighters;
  j["referee"] = TextJson(reading.content.referee);
  const SettingsContent& s = reading.content.settings;
  // Each inner pair starts with a string, which makes the library build an object here and not a
  // list of lists.
  j["settings"] = {{"minutes", JsonNumber(s.minutes)},
                   {"rounds", JsonNumber(s.rounds)},
                   {"knockdownLimit", JsonNumber(s.knockdownLimit)},
                   {"savedByBell", s.savedByBell},
                   {"rest", TextJson(s.rest)}};
  j["derived"] = {{"settingsLine", TextJson(reading.settingsLine)}, {"knockdownLimitOn", reading.knockdownLimitOn}};
  // Set to an empty object explicitly: with no lines to add it would otherwise stay null, which
  // LinesFromJson refuses.
  Json given = Json::object();
  for (const auto& [number, text] : lines) given[std::to_string(number)] = TextJson(text);
  j["lines"] = given;
  return j;
}

Json ParseCardJson(const std::string& text, const std::string& source) {
  RepeatedKeys repeated;
  Json json;
  try {
    // The parser copies its callback, so it is given a reference; otherwise the repeated keys
    // would be noted in a copy and lost.
    json = Json::parse(text, std::ref(repeated));
  } catch (const Json::parse_error& e) {
    const std::string what = e.what();
    std::size_t line = 0;
    std::size_t column = 0;
    const std::size_t at = what.find("parse error at line ");
    const std::size_t colon = what.find(": ", at == std::string::npos ? 0 : at);
    if (at != std::string::npos && colon != std::string::npos &&
        std::sscanf(what.c_str() + at, "parse error at line %zu, column %zu", &line, &column) == 2) {
      throw CardError(source + ":" + std::to_string(line) + ":" + std::to_string(column) +
                      ": JSON syntax error: " + what.substr(colon + 2));
    }
    throw CardError(source + ": JSON syntax error: " + what);
  } catch (const Json::exception& e) {
    // Reached by the library's other exceptions, such as a number too large for a double;
    // parse_error derives from the same base and so has to be caught first. The bracketed
    // identifier that starts the message is cut off.
    const std::string what = e.what();
    throw CardError(source + ": " + what.substr(what.find(']') + 2));
  }
  // A syntax error anywhere comes before a key given twice.
  if (const std::optional<RepeatedKey>& twice = repeated.First()) {
    // The steps run from the outermost inwards. A repeated "name" in the second fighter gives
    // .fighters[1].name.
    std::string path;
    for (const JsonStep& step : twice->within) {
      path = step.list ? path + "[" + std::to_string(step.index) + "]" : KeyPath(path, step.key);
    }
    throw CardError(source + ": " + KeyPath(path, twice->key) + ": the key is given twice");
  }
  return json;
}

CardRequest RequestFromJson(const Json& json, HostIndex& host) {
  const Members m(json, "", {"fighters", "referee", "settings", "lines", "derived"});
  CardRequest request;
  CardContent& content = request.content;
  // Set before any key is read, as each reader below replaces only what the JSON gives.
  content = NeutralContent();
  if (const Json* fighters = m.Find("fighters")) {
    if (!fighters->is_array()) WrongType(m.Path("fighters"), *fighters, "a list of two fighters");
    if (fighters->size() != 2) {
      Refuse(m.Path("fighters"),
             std::to_string(fighters->size()) + (fighters->size() == 1 ? " fighter" : " fighters") +
                 ", but a card holds two");
    }
    for (std::size_t i = 0; i < 2; ++i) {
      content.fighters[i] = FighterFromJson((*fighters)[i], m.Path("fighters") + "[" + std::to_string(i) + "]", host,
                                            request.unlisted[i]);
    }
  }
  if (const Json* referee = m.Find("referee")) {
    content.referee = Text(*referee, m.Path("referee"));
  }
  if (const Json* settings = m.Find("settings")) {
    content.settings = SettingsFromJson(*settings, m.Path("settings"), content.settings);
  }
  if (const Json* lines = m.Find("lines")) content.lines = LinesFromJson(*lines, m.Path("lines"));
  // This has to wait until both the referee and the lines are read: a given text for the referee's
  // line is written in place of the name, and then a quote in the name does no harm.
  if (content.referee.find('"') != std::string::npos && content.lines.count(LineOf(LineHolds::Referee)) == 0) {
    Refuse(m.Path("referee"), "holds a double quote, which the referee's card line cannot hold and read back whole");
  }
  return request;
}

}  // namespace pugnora::card
