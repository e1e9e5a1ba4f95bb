/*
 * Reads runs and sweeps back from the JSON the tool wrote, checks that their numbers agree with
 * each other, and adds the counts of files with adjoining bouts into one report. A text goes
 * through Parse, which refuses repeated keys, and then through readers built on Members, which
 * take each key by name and refuse what is left over. NotOdds says that a text is not such a JSON
 * and Refused that files cannot be merged; the functions at the end turn both into a returned
 * message, empty on success. Merging relies on its order: same match, then adjoining ranges, then
 * sums that fit, then the adding.
 */
#include "merge.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

#include "cli/command_line.h"
#include "json/json_reading.h"
#include "os/read_whole_file.h"
#include "sweep.h"
#include "util/plain_text.h"

namespace pugnora::odds {

namespace {

using Json = nlohmann::json;

// What makes a JSON not one the tool wrote.
struct NotOdds : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// 2^64: the first number no count can be.
constexpr double kBeyondCounts = 18446744073709551616.0;

std::string Range(const Report& r) {
  return "bouts " + std::to_string(r.firstBout) + " to " + std::to_string(r.LastBout());
}

// The members of one object, each taken once; a member nobody takes is
// refused, so that no count of a newer or an edited file is dropped
// unseen.
class Members : public JsonMembers<Json> {
 public:
  // The check asks Where(), which reads the member, because the parameter has been moved from by
  // then.
  Members(const Json& object, std::string where) : JsonMembers(object), where_(std::move(where)) {
    if (!object.is_object()) throw NotOdds(Where() + "not an object");
  }

  // Only an absent key is refused here. A null is handed on, and the callers that give it a
  // meaning, SettingValue and ReadFirstBout, test for it themselves.
  const Json& Take(const std::string& key) {
    const Json* found = Read(key);
    if (found == nullptr) throw NotOdds(Where() + DoubleQuoted(key) + " is missing");
    return *found;
  }

  std::uint64_t Count(const std::string& key) { return CountOf(Take(key), key); }

  std::string Text(const std::string& key) {
    const Json& value = Take(key);
    if (!value.is_string()) throw NotOdds(Where() + DoubleQuoted(key) + " is not a string");
    return value.get<std::string>();
  }

  // A time or a speed: finite and not negative.
  double Span(const std::string& key) {
    const Json& value = Take(key);
    if (!value.is_number()) throw NotOdds(Where() + DoubleQuoted(key) + " is not a number");
    const double span = value.get<double>();
    if (!std::isfinite(span) || span < 0) throw NotOdds(Where() + DoubleQuoted(key) + " is not a time of 0 or more");
    return span;
  }

  // A setting: a number a float holds, or null for one that JSON cannot.
  float SettingValue(const std::string& key) {
    // Whatever could not be written as a number comes back as NaN, which is unequal even to
    // itself, so settings read here cannot be compared as floats; CheckSameMatch compares their
    // JSON text.
    const Json& value = Take(key);
    if (value.is_null()) return std::numeric_limits<float>::quiet_NaN();
    if (!value.is_number()) throw NotOdds(Where() + DoubleQuoted(key) + " is not a number");
    const double number = value.get<double>();
    // Tested before the cast, since converting a double outside a float's range is undefined. 1e39
    // is refused here, while 0.1 passes and is rounded to a float.
    if (std::fabs(number) > std::numeric_limits<float>::max()) {
      throw NotOdds(Where() + DoubleQuoted(key) + " is beyond the numbers a setting can be");
    }
    return static_cast<float>(number);
  }

  bool Flag(const std::string& key) {
    const Json& value = Take(key);
    if (!value.is_boolean()) throw NotOdds(Where() + DoubleQuoted(key) + " is not true or false");
    return value.get<bool>();
  }

  // Relies on how the parser stores numbers: a whole number from 0 to 2^64 - 1 is unsigned, a
  // negative one is signed, and one too large for 64 bits becomes a double. So 7 is returned, -3
  // is negative, 18446744073709551616 is beyond the counts, and 2.5 is not whole. 7.0 is refused
  // as well, being stored as a double.
  std::uint64_t CountOf(const Json& value, const std::string& key) const {
    if (value.is_number_unsigned()) return value.get<std::uint64_t>();
    const std::string said = Where() + DoubleQuoted(key);
    if (value.is_number_integer() || (value.is_number_float() && value.get<double>() < 0)) {
      throw NotOdds(said + " is negative");
    }
    if (value.is_number_float() && value.get<double>() >= kBeyondCounts) {
      throw NotOdds(said + " is beyond 18446744073709551615");
    }
    throw NotOdds(said + " is not a whole number");
  }

  // The prefix of a refusal, as "run 2: ", or nothing for the outermost object. Readers of inner
  // objects put it before their own name, so a message gives the whole way down.
  std::string Where() const { return where_.empty() ? "" : where_ + ": "; }

  // To be called after the last Take, since a key not taken by then counts as unknown.
  void Finish() const {
    if (const std::optional<std::string> key = Unknown()) throw NotOdds(Where() + "unknown key " + DoubleQuoted(*key));
  }

 private:
  std::string where_;
};

// The card's raw bytes back from a name the tool wrote, whose bytes
// outside printable ASCII it escaped one by one as \u00XX.
std::string RawBytes(const std::string& utf8, const std::string& where) {
  std::string raw;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if (byte < 0x80) {
      raw += utf8[i];
    } else if ((byte == 0xc2 || byte == 0xc3) && i + 1 < utf8.size()) {
      raw += static_cast<char>(((byte & 0x03) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3f));
    } else {
      throw NotOdds(where + ": a character the tool never writes in a name");
    }
  }
  return raw;
}

std::array<std::uint64_t, 2> ReadPair(Members& m, const std::string& key) {
  const Json& pair = m.Take(key);
  if (!pair.is_array() || pair.size() != 2) throw NotOdds(m.Where() + DoubleQuoted(key) + " is not a pair");
  return {m.CountOf(pair[0], key), m.CountOf(pair[1], key)};
}

// Fills all of the fighter's tally but the knockdowns and punches landed, which the run holds as
// pairs of its own and ReadRunMembers adds later.
void ReadFighter(const Json& object, std::size_t i, Report& r) {
  Members m(object, "fighter " + std::to_string(i + 1));
  FighterTally& f = r.tally.fighter[i];
  r.names[i] = RawBytes(m.Text("name"), m.Where() + DoubleQuoted("name"));
  f.wins = m.Count("wins");
  f.byPoints = m.Count("byPoints");
  f.byKnockout = m.Count("byKnockout");
  f.byTechnicalKnockout = m.Count("byTechnicalKnockout");
  f.injured = m.Count("injured");
  f.cardsOut = m.Count("cardsOut");
  m.Finish();
}

// The result is indexed by round number, with 0 for a round the object does not name. The limit on
// the number is checked before the vector grows, so a huge key cannot ask for huge memory.
std::vector<std::uint64_t> ReadEndRounds(Members& m) {
  const Json& rounds = m.Take("endRound");
  if (!rounds.is_object()) throw NotOdds(m.Where() + "\"endRound\" is not an object");
  std::vector<std::uint64_t> endRound;
  for (auto it = rounds.begin(); it != rounds.end(); ++it) {
    const std::string& key = it.key();
    const std::optional<std::uint64_t> number = WholeNumber(key);
    // As the tool writes a round: no leading zero, and no more than a card can reach.
    if (!number || std::to_string(*number) != key || *number > kMaxEndRound) {
      throw NotOdds(m.Where() + "\"endRound\" has a round " + DoubleQuoted(key));
    }
    const auto round = static_cast<std::size_t>(*number);
    // Only ever grows, because the keys come in the order of their text: "10" is met before "2",
    // and resizing to 3 for the second would drop the count of round 10.
    if (endRound.size() <= round) endRound.resize(round + 1);
    endRound[round] = m.CountOf(it.value(), "endRound");
  }
  return endRound;
}

void ReadSettings(Members& run, MatchSettings& s) {
  Members m(run.Take("settings"), run.Where() + "settings");
  s.minutes = m.SettingValue("minutes");
  s.rounds = m.SettingValue("rounds");
  s.knockdownLimit = m.SettingValue("knockdownLimit");
  s.savedByBell = m.Flag("savedByBell");
  m.Finish();
}

// A first bout: null for a way that no bout of the run ended, else one of
// its bouts; `count` bouts of the run ended that way.
std::uint64_t ReadFirstBout(Members& m, const std::string& key, std::uint64_t count, const Report& r) {
  // The 0 returned for null cannot be mistaken for a bout, as ReadRunMembers has refused a run
  // whose first bout is 0. Null and a count of 0 must come together: either without the other is
  // refused.
  const Json& value = m.Take(key);
  const std::string itsCount = ", but its count is " + std::to_string(count);
  if (value.is_null()) {
    if (count != 0) throw NotOdds(m.Where() + DoubleQuoted(key) + " is null" + itsCount);
    return 0;
  }
  const std::uint64_t first = m.CountOf(value, key);
  const std::string is = m.Where() + DoubleQuoted(key) + " is bout " + std::to_string(first);
  if (count == 0) throw NotOdds(is + itsCount);
  if (first < r.firstBout || first > r.LastBout()) throw NotOdds(is + ", not one of the " + Range(r));
  return first;
}

// After the counts, which say which ways have a first bout.
void ReadFirstBouts(Members& run, Report& r) {
  Members m(run.Take("firstBouts"), run.Where() + "firstBouts");
  FirstBouts& first = r.tally.firstBouts;
  const Json& fighters = m.Take("fighters");
  if (!fighters.is_array() || fighters.size() != 2) throw NotOdds(m.Where() + "\"fighters\" is not two fighters");
  for (std::size_t i = 0; i < 2; ++i) {
    Members f(fighters[i], m.Where() + "fighter " + std::to_string(i + 1));
    const FighterTally& counts = r.tally.fighter[i];
    // One index picks the count, its key and its place in `win`, so this order has to be that of
    // kFinishKeys.
    const std::array<std::uint64_t, 3> won = {counts.byPoints, counts.byKnockout, counts.byTechnicalKnockout};
    for (std::size_t kind = 0; kind < won.size(); ++kind) {
      first.win[i][kind] = ReadFirstBout(f, kFinishKeys[kind], won[kind], r);
    }
    f.Finish();
  }
  first.draw = ReadFirstBout(m, "draw", r.tally.draws, r);
  m.Finish();
}

// The seed as a number, as a decimal text, or both when they agree: a
// reader that holds numbers as doubles rounds one above 2^53.
std::uint64_t ReadSeed(Members& m) {
  std::optional<std::uint64_t> number;
  std::optional<std::uint64_t> text;
  // With neither key present this asks for "seed", so that the refusal names it as missing. It
  // also means that at least one of the two values is set at the return.
  if (m.Find("seed") || !m.Find("seedText")) number = m.Count("seed");
  if (m.Find("seedText")) {
    const std::string digits = m.Text("seedText");
    text = WholeNumber(digits);
    // Writing the number out again and comparing refuses other spellings of it, such as one with
    // leading zeros.
    if (!text || std::to_string(*text) != digits) {
      throw NotOdds(m.Where() + "\"seedText\" is " + DoubleQuoted(digits) + ", not a seed's digits");
    }
  }
  // A program that holds numbers as doubles turns 9007199254740993 into 9007199254740992 but
  // leaves the text alone, and the two then differ. Such a file is refused, not mended from the
  // text, since its other numbers may have been changed too.
  if (number && text && *number != *text) {
    throw NotOdds(m.Where() + "\"seed\" is " + std::to_string(*number) + " and \"seedText\" " +
                  DoubleQuoted(std::to_string(*text)) + ": the file was changed, its seed rounded");
  }
  return text ? *text : *number;
}

// The counts of each fighter's wins and injuries, the draws and the end
// rounds add up as those of the bouts they were counted from do; the
// counts without a bound (knockdowns, punches) only fit 64 bits.
class CountCheck {
 public:
  // Keeps references only, so the reader and the tally must outlive it, and the tally must be
  // filled before Run.
  CountCheck(const Members& m, const Tally& t) : m_(m), t_(t) {}

  void Run() const {
    Within("\"draws\"", t_.draws);
    Within("\"overtimes\"", t_.overtimes);
    Sum decided = t_.draws;
    for (std::size_t i = 0; i < 2; ++i) {
      Fighter(i);
      decided = Add(decided, t_.fighter[i].wins);
    }
    if (decided != t_.bouts) {
      throw NotOdds(m_.Where() + "the fighters' \"wins\" (" + std::to_string(t_.fighter[0].wins) + " and " +
                    std::to_string(t_.fighter[1].wins) + ") and the \"draws\" (" + std::to_string(t_.draws) +
                    ") are not the " + Bouts());
    }
    EndRounds();
  }

 private:
  // None for a sum beyond 64 bits, which no count equals.
  using Sum = std::optional<std::uint64_t>;

  // Once a sum is none it stays none through later additions. Plain addition would wrap:
  // 18446744073709551615 wins by points and 2 by knockout would pass for 1 win.
  static Sum Add(Sum a, std::uint64_t b) {
    std::uint64_t sum = 0;
    if (!a || __builtin_add_overflow(*a, b, &sum)) return std::nullopt;
    return sum;
  }

  static std::string Said(Sum sum) { return sum ? std::to_string(*sum) : "more than 18446744073709551615"; }

  std::string Bouts() const { return std::to_string(t_.bouts) + " bouts"; }

  void Within(const std::string& key, std::uint64_t count) const {
    if (count > t_.bouts) {
      throw NotOdds(m_.Where() + key + " is " + std::to_string(count) + ", more than the " + Bouts());
    }
  }

  // The three ways to win must add up to the wins. For the injuries, 3 bouts injured need 3 or
  // more cards out, and 0 bouts injured need exactly 0.
  void Fighter(std::size_t i) const {
    const FighterTally& f = t_.fighter[i];
    const std::string who = "fighter " + std::to_string(i + 1) + ": ";
    Within(who + "\"wins\"", f.wins);
    Within(who + "\"injured\"", f.injured);
    if (Add(Add(f.byPoints, f.byKnockout), f.byTechnicalKnockout) != f.wins) {
      throw NotOdds(m_.Where() + who + "\"byPoints\", \"byKnockout\" and \"byTechnicalKnockout\" (" +
                    std::to_string(f.byPoints) + ", " + std::to_string(f.byKnockout) + " and " +
                    std::to_string(f.byTechnicalKnockout) + ") are not the " + std::to_string(f.wins) + " \"wins\"");
    }
    // An injured fighter is out for a card at least.
    if (f.cardsOut < f.injured || (f.injured == 0 && f.cardsOut != 0)) {
      throw NotOdds(m_.Where() + who + "\"cardsOut\" " + std::to_string(f.cardsOut) + " do not fit " +
                    std::to_string(f.injured) + " bouts \"injured\"");
    }
  }

  // As many end rounds as bouts, and the rounds fought those they ended in.
  void EndRounds() const {
    // A bout that ended in round n counts as n rounds fought. With 3 bouts ended in round 2 and 1
    // in round 3, `ended` is 4 and `rounds` is 2 * 3 + 3 * 1 = 9, which must be the run's "bouts"
    // and "roundsFought".
    Sum ended = 0;
    Sum rounds = 0;
    for (std::size_t round = 0; round < t_.endRound.size(); ++round) {
      ended = Add(ended, t_.endRound[round]);
      std::uint64_t fought = 0;
      rounds = __builtin_mul_overflow(t_.endRound[round], round, &fought) ? std::nullopt : Add(rounds, fought);
    }
    if (ended != t_.bouts) {
      throw NotOdds(m_.Where() + "\"endRound\" counts " + Said(ended) + " bouts, not the " + Bouts());
    }
    if (rounds != t_.roundsFought) {
      throw NotOdds(m_.Where() + "\"roundsFought\" is " + std::to_string(t_.roundsFought) +
                    ", but the bouts of \"endRound\" fought " + Said(rounds) + " rounds");
    }
  }

  const Members& m_;
  const Tally& t_;
};

// Every member of a run's object but those `m` has taken already.
void ReadRunMembers(Members& m, Report& r) {
  // The order of reading matters, though that of the keys in the file does not: the range and the
  // counts come first, CountCheck then tests them, and ReadFirstBouts relies on both. As Finish is
  // called here, a caller with keys of its own in the same object must take them before.
  Tally& t = r.tally;
  t.bouts = m.Count("bouts");
  r.seed = ReadSeed(m);
  // Held to the largest unsigned, because a bare cast would wrap: with 32 bits, 4294967296 threads
  // would become 0.
  r.threads = static_cast<unsigned>(std::min<std::uint64_t>(m.Count("threads"), std::numeric_limits<unsigned>::max()));
  r.firstBout = m.Count("firstBout");
  const std::uint64_t lastBout = m.Count("lastBout");
  // The tests before the subtraction keep it from wrapping, and with a first bout of at least 1
  // the + 1 cannot overflow either. Bouts 101 to 200 must be 100 bouts; a run of no bouts cannot
  // pass.
  if (r.firstBout == 0 || lastBout < r.firstBout || lastBout - r.firstBout + 1 != t.bouts) {
    throw NotOdds(m.Where() + "bouts " + std::to_string(r.firstBout) + " to " + std::to_string(lastBout) + " are not " +
                  std::to_string(t.bouts) + " bouts");
  }
  r.match = m.Text("match");
  const std::string overtime = m.Text("overtime");
  if (overtime != "accept" && overtime != "decline") {
    throw NotOdds(m.Where() + "\"overtime\" is " + DoubleQuoted(overtime));
  }
  r.acceptOvertime = overtime == "accept";
  ReadSettings(m, r.settings);
  const Json& fighters = m.Take("fighters");
  if (!fighters.is_array() || fighters.size() != 2) throw NotOdds(m.Where() + "\"fighters\" is not two fighters");
  for (std::size_t i = 0; i < 2; ++i) ReadFighter(fighters[i], i, r);
  t.draws = m.Count("draws");
  t.overtimes = m.Count("overtimes");
  t.endRound = ReadEndRounds(m);
  const auto knockdowns = ReadPair(m, "knockdowns");
  const auto punches = ReadPair(m, "punchesLanded");
  for (std::size_t i = 0; i < 2; ++i) {
    t.fighter[i].knockdowns = knockdowns[i];
    t.fighter[i].punchesLanded = punches[i];
  }
  t.roundsFought = m.Count("roundsFought");
  CountCheck(m, t).Run();
  ReadFirstBouts(m, r);
  r.seconds = m.Span("seconds");
  m.Span("boutsPerSecond");  // follows from the bouts and the seconds
  m.Finish();
}

void ReadRun(const Json& json, Report& r) {
  Members m(json, "");
  ReadRunMembers(m, r);
}

std::optional<Setting> SweptSetting(const std::string& key) {
  for (const Setting s : kSweepable) {
    if (SettingKey(s) == key) return s;
  }
  return std::nullopt;
}

// A sweep's value as the what-if field it was fought with: a whole number,
// or for minutes a number of 0 or more.
std::string ReadValue(Members& m, Setting setting) {
  // A whole number of minutes takes the same way as the other settings. The sign bit is tested,
  // not `< 0`, so that -0.0 is refused too.
  const Json& value = m.Take("value");
  if (setting != Setting::Minutes || !value.is_number_float()) return std::to_string(m.CountOf(value, "value"));
  const double minutes = value.get<double>();
  if (!std::isfinite(minutes) || std::signbit(minutes)) throw NotOdds(m.Where() + "\"value\" is not a number of minutes");
  char buffer[32];
  // Writes the shortest text that reads back as the same double, so 2.5 gives "2.5" and 3.0 gives
  // "3", the same as a whole 3; MergeSweeps compares these texts. The shortest form of a double
  // takes at most 24 characters, so the buffer is large enough and the error code needs no test.
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, minutes);
  return std::string(buffer, written.ptr);
}

void ReadSweep(const Json& json, SweepReport& sweep) {
  Members m(json, "");
  const std::string key = m.Text("sweep");
  const auto setting = SweptSetting(key);
  if (!setting) throw NotOdds("\"sweep\" is " + DoubleQuoted(key));
  sweep.setting = *setting;
  const Json& runs = m.Take("runs");
  if (!runs.is_array() || runs.empty()) throw NotOdds("\"runs\" is not a list of runs");
  for (std::size_t k = 0; k < runs.size(); ++k) {
    Members run(runs[k], "run " + std::to_string(k + 1));
    SweepRun swept;
    // Before ReadRunMembers, whose Finish would otherwise refuse "value" as an unknown key.
    swept.value = ReadValue(run, sweep.setting);
    ReadRunMembers(run, swept.report);
    sweep.runs.push_back(std::move(swept));
  }
  m.Finish();
}

// A key given twice is named by the keys of the objects it is in.
std::string Twice(const RepeatedKey& repeated) {
  // A second "draw" in the first bouts gives `"firstBouts": "draw" is given twice`. Steps into a
  // list have no key to show and are left out.
  std::string within;
  for (const JsonStep& step : repeated.within) {
    if (!step.list) within += DoubleQuoted(step.key) + ": ";
  }
  return within + DoubleQuoted(repeated.key) + " is given twice";
}

Json Parse(const std::string& text) {
  RepeatedKeys repeated;
  Json json;
  std::string fault;
  try {
    // The parser alone would keep one of two equal keys without a word, so the callback records
    // them. It is passed by reference because parse takes its callback by value, and a copy would
    // keep the record to itself. Faults are held in `fault` until the repeated keys have been
    // looked at.
    json = Json::parse(text, std::ref(repeated));
  } catch (const Json::parse_error& e) {
    fault = "not JSON (a syntax error at byte " + std::to_string(e.byte) + ")";
  } catch (const Json::out_of_range&) {
    fault = "not JSON that a reader can hold (a number beyond the largest double)";
  }
  // A key given twice is named before a fault the parser met after it.
  if (repeated.First()) throw NotOdds(Twice(*repeated.First()));
  if (!fault.empty()) throw NotOdds(fault);
  return json;
}

// ---- merging ----

// A file's run, named by its path for the refusals.
struct Shard {
  std::string path;
  Report report;
};

// What keeps files from being merged, with their paths in the message. MergeFiles turns a NotOdds
// into one as well, once it can add the path.
struct Refused : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The match digest comes last because it covers the settings too: only when those are known to
// agree does a different digest point to the card or the host data.
void CheckSameMatch(const Shard& a, const Shard& b) {
  const std::string both = a.path + " and " + b.path;
  if (a.report.seed != b.report.seed) {
    throw Refused(both + " have different seeds (" + std::to_string(a.report.seed) + " and " +
                  std::to_string(b.report.seed) + ")");
  }
  if (a.report.acceptOvertime != b.report.acceptOvertime) {
    throw Refused(both + " answer the overtime offer differently (" +
                  (a.report.acceptOvertime ? "accept and decline)" : "decline and accept)"));
  }
  const std::string settings = SettingsJson(a.report.settings);
  if (SettingsJson(b.report.settings) != settings) {
    throw Refused(both + " are fought with different settings (" + settings + " and " +
                  SettingsJson(b.report.settings) + ")");
  }
  if (a.report.match != b.report.match) {
    throw Refused(both + " are of different matches: card or host data (" + a.report.match + " and " + b.report.match +
                  ")");
  }
}

// The shards in bout order, each starting where the one before ends.
void CheckRanges(std::vector<const Shard*> shards) {
  // Sorts a copy of the pointers, so the caller's order stays. A stable sort names two files that
  // start at the same bout in the order given.
  std::stable_sort(shards.begin(), shards.end(),
                   [](const Shard* a, const Shard* b) { return a->report.firstBout < b->report.firstBout; });
  for (std::size_t k = 1; k < shards.size(); ++k) {
    const Shard& a = *shards[k - 1];
    const Shard& b = *shards[k];
    // Looking at neighbours is enough, since each must start right after the one before. After
    // bouts 1 to 100, a start at 100 overlaps, 101 fits, and 103 leaves bouts 101 to 102 in
    // neither. Testing the overlap first also means that the + 1 below cannot overflow. The lowest
    // bout need not be 1.
    if (b.report.firstBout <= a.report.LastBout()) {
      throw Refused(a.path + " (" + Range(a.report) + ") and " + b.path + " (" + Range(b.report) + ") overlap");
    }
    if (b.report.firstBout != a.report.LastBout() + 1) {
      throw Refused(a.path + " ends at bout " + std::to_string(a.report.LastBout()) + " and " + b.path +
                    " starts at bout " + std::to_string(b.report.firstBout) + ": bouts " +
                    std::to_string(a.report.LastBout() + 1) + " to " + std::to_string(b.report.firstBout - 1) +
                    " are in neither");
    }
  }
}

// Adding `shard`'s counts to `sum` keeps every count within 64 bits; those
// bounded by the bouts are, with the bouts of shards that do not overlap.
void CheckSumsFit(const Tally& sum, const Shard& shard) {
  // Only tests: the total is thrown away, and the adding itself is left to Tally::Merge.
  const auto fits = [&shard](std::uint64_t a, std::uint64_t b, const std::string& key) {
    std::uint64_t total = 0;
    if (__builtin_add_overflow(a, b, &total)) {
      throw Refused(shard.path + ": " + key + " added to the other files' is beyond 18446744073709551615");
    }
  };
  const Tally& t = shard.report.tally;
  fits(sum.roundsFought, t.roundsFought, "\"roundsFought\"");
  for (std::size_t i = 0; i < 2; ++i) {
    const std::string who = "fighter " + std::to_string(i + 1);
    fits(sum.fighter[i].cardsOut, t.fighter[i].cardsOut, who + ": \"cardsOut\"");
    fits(sum.fighter[i].knockdowns, t.fighter[i].knockdowns, "\"knockdowns\" of " + who);
    fits(sum.fighter[i].punchesLanded, t.fighter[i].punchesLanded, "\"punchesLanded\" of " + who);
  }
}

// The counts add up as those of a run's threads do. What is not a count:
// the seconds are those the shards took together, one after another, and
// the threads the most any of them fought on.
Report MergeRuns(const std::vector<Shard>& shards) {
  // Needs at least one shard. Each is compared with the first only, the first with itself
  // included, which is enough because equality carries over from one to the next.
  std::vector<const Shard*> order;
  for (const Shard& shard : shards) {
    CheckSameMatch(shards.front(), shard);
    order.push_back(&shard);
  }
  CheckRanges(order);
  // The seed, match, settings, names and answer to overtime are the same in all shards and come
  // from the first; what is summed starts again from zero, or the first shard would count twice.
  Report merged = shards.front().report;
  merged.tally = {};
  merged.seconds = 0;
  for (const Shard& shard : shards) {
    // Must come before the merge, which would already have wrapped a sum too large, and after
    // CheckRanges, which bounds the counts not tested here.
    CheckSumsFit(merged.tally, shard);
    merged.tally.Merge(shard.report.tally);
    // Files may be given in any order: for bouts 101 to 200 and then 1 to 100, the merged run
    // starts at 1.
    merged.firstBout = std::min(merged.firstBout, shard.report.firstBout);
    merged.threads = std::max(merged.threads, shard.report.threads);
    merged.seconds += shard.report.seconds;
  }
  return merged;
}

std::vector<std::string> ValuesOf(const SweepReport& s) {
  std::vector<std::string> values;
  for (const SweepRun& run : s.runs) values.push_back(run.value);
  return values;
}

// `paths` and `sweeps` run in parallel and hold at least one entry: sweeps[f] was read from
// paths[f].
SweepReport MergeSweeps(const std::vector<std::string>& paths, const std::vector<SweepReport>& sweeps) {
  const SweepReport& first = sweeps.front();
  for (std::size_t f = 1; f < sweeps.size(); ++f) {
    const std::string both = paths.front() + " and " + paths[f];
    if (sweeps[f].setting != first.setting) {
      throw Refused(both + " sweep different settings (" + SettingKey(first.setting) + " and " +
                    SettingKey(sweeps[f].setting) + ")");
    }
    // Compared in order, so the same values listed in another order are refused. That is what lets
    // the loop below take runs[k] of every file as the same value.
    if (ValuesOf(sweeps[f]) != ValuesOf(first)) throw Refused(both + " sweep different values");
  }
  SweepReport merged;
  merged.setting = first.setting;
  for (std::size_t k = 0; k < first.runs.size(); ++k) {
    std::vector<Shard> shards;
    for (std::size_t f = 0; f < sweeps.size(); ++f) shards.push_back({paths[f], sweeps[f].runs[k].report});
    try {
      merged.runs.push_back({first.runs[k].value, MergeRuns(shards)});
    } catch (const Refused& refused) {
      // MergeRuns knows only paths, so the swept option and its value are put before its message
      // to tell which run was refused.
      throw Refused(SweepOptionName(first.setting) + " " + first.runs[k].value + ": " + refused.what());
    }
  }
  return merged;
}

std::string ReadFileText(const std::string& path) {
  FileRead text = ReadWholeFile(path, kShardBound);
  if (!text) throw Refused(text.cause);
  return std::move(*text);
}

// Reads `text` into `result` with `reader`; returns what makes it not the
// JSON of `what`, or empty.
template <typename Result>
std::string ReadJsonOf(const std::string& text, void (*reader)(const Json&, Result&), Result& result, const char* what) {
  // On a refusal `result` may be filled in part, as the readers write into it while they go, so a
  // caller should use it only when the returned text is empty.
  try {
    reader(Parse(text), result);
  } catch (const NotOdds& e) {
    return std::string("not the JSON of ") + what + ": " + e.what();
  }
  return {};
}

}  // namespace

std::string ReadRunJson(const std::string& text, Report& report) { return ReadJsonOf(text, ReadRun, report, "a run"); }

std::string ReadSweepJson(const std::string& text, SweepReport& sweep) {
  return ReadJsonOf(text, ReadSweep, sweep, "a sweep");
}

// Needs at least one path. `merged` is assigned only after the whole merge has succeeded, so a
// refusal leaves it as it was.
std::string MergeFiles(const std::vector<std::string>& paths, Merged& merged) {
  try {
    std::vector<Shard> runs;
    std::vector<SweepReport> sweeps;
    for (const std::string& path : paths) {
      try {
        const Json json = Parse(ReadFileText(path));
        // Anything that is not an object goes on to ReadRun, where Members refuses it.
        const bool sweep = json.is_object() && json.contains("sweep");
        // The first file settles the kind and every later one must match it, so naming the first
        // is right whichever file differs. It also keeps the index of each sweep equal to that of
        // its path.
        if ((!runs.empty() && sweep) || (!sweeps.empty() && !sweep)) {
          throw Refused(paths.front() + (sweep ? " is a run and " : " is a sweep and ") + path +
                        (sweep ? " a sweep" : " a run"));
        }
        if (sweep) {
          ReadSweep(json, sweeps.emplace_back());
        } else {
          ReadRun(json, runs.emplace_back(Shard{path, {}}).report);
        }
      } catch (const NotOdds& e) {
        // Caught inside the loop, where the path is still known; a Refused passes through to the
        // outer handler unchanged.
        throw Refused(path + ": not the JSON of a run or a sweep: " + e.what());
      }
    }
    if (sweeps.empty()) {
      merged.run = MergeRuns(runs);
    } else {
      merged.sweep = MergeSweeps(paths, sweeps);
    }
  } catch (const Refused& refused) {
    return refused.what();
  }
  return {};
}

}  // namespace pugnora::odds
