/*
 * Turns a finished run, or the runs of a sweep, into text for a terminal and into JSON. The table
 * side first makes the names printable, then lays out padded rows of chances, means and bars. The
 * JSON side builds one ordered object per run from the same Tally and dumps it on one line. Both
 * sides take their figures from the small functions in the second half, such as Share,
 * EndRoundSpan and BoutsPerSecond, which the HTML page calls too. Nothing here changes a report or
 * keeps state between calls.
 */
#include "report.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>

#include "cli/command_line.h"
#include "sweep.h"
#include "util/plain_text.h"
#include "util/shown_text.h"

namespace pugnora::odds {

namespace {

// A 95% interval leaves 2.5% in each tail, hence the 97.5th percentile.
constexpr double kZ = 1.959963984540054;  // the 97.5th percentile of the normal distribution
// The longest labels, such as "mean cards out per injury", have 25 characters, so 26 leaves one
// space before the first cell. A longer label would push its row out of line.
constexpr std::size_t kLabelWidth = 26;
constexpr std::size_t kMinColumnWidth = 24;
constexpr std::size_t kShareWidth = 6;  // "100.0%"
// Bars stay long enough to compare on the narrowest terminal.
constexpr std::size_t kMinBarWidth = 10;

// The number is padded to five places, so 7.5% comes out as "  7.5%" and lines up under "100.0%".
std::string Percent(std::uint64_t k, std::uint64_t n) { return Format("%5.1f%%", 100 * Share(k, n)); }

// The width is measured in characters, not bytes, because a shown name may hold glyphs of several
// bytes. Text that fills the column still gets one space, so two cells never run together; nothing
// is cut.
std::string Padded(const std::string& text, std::size_t width) {
  const std::size_t columns = Utf8Characters(text);
  return columns >= width ? text + " " : text + std::string(width - columns, ' ');
}

// Measures bytes, which is enough for the digits it is given. A text that is too wide comes back
// whole.
std::string RightAligned(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// The fighters' names as a terminal shows them safely: a card may hold any
// byte.
std::array<std::string, 2> ShownNames(const Report& r, bool utf8) {
  return {ShownText(r.names[0], utf8), ShownText(r.names[1], utf8)};
}

// A row of the table: the label and one cell per fighter.
template <typename Cell>
void FighterRow(std::ostream& out, const Report& r, std::size_t width, const char* label, Cell cell) {
  // The second fighter's cell ends the line and is not padded, which keeps trailing blanks out of
  // the output.
  out << Padded(label, kLabelWidth) << Padded(cell(r.tally.fighter[0]), width) << cell(r.tally.fighter[1]) << '\n';
}

// Adds an s for every number but 1, so 0 gives "0 bouts".
std::string Plural(std::uint64_t n, const char* word) { return std::to_string(n) + " " + word + (n == 1 ? "" : "s"); }

// ---- the table's header ----

std::string SettingPhrase(const MatchSettings& s, Setting setting) {
  // %g drops needless zeros: 3 gives "3 rounds" and 1.5 gives "rounds of 1.5 min". A knockdown
  // limit of 0 is worded as no limit.
  switch (setting) {
    case Setting::Rounds:
      return Format("%g round", s.rounds) + (s.rounds == 1 ? "" : "s");
    case Setting::Minutes:
      return Format("rounds of %g min", s.minutes);
    case Setting::KnockdownLimit:
      return s.knockdownLimit == 0 ? "no knockdown limit" : Format("knockdown limit %g", s.knockdownLimit);
    case Setting::SavedByBell:
      return s.savedByBell ? "saved by the bell" : "not saved by the bell";
  }
  // Reached only by a setting that has no case above.
  return {};
}

// The settings a what-if gave on one line and those of the card on the
// next, each line left out when it would be empty; `swept` is shown by the
// sweep's rows instead.
void WriteSettings(std::ostream& out, const MatchSettings& s, std::optional<Setting> swept = std::nullopt) {
  // The first pass collects the settings a what-if gave, the second those left as the card has
  // them. With only the rounds changed to 3, the first line is "what-if: 3 rounds" and the others
  // follow on the "card: " line.
  for (const bool whatIf : {true, false}) {
    std::string line;
    for (const Setting setting : kSettingOrder) {
      // An empty `swept` equals no setting, so a plain run skips nothing here.
      if (setting == swept || s.whatIf[IndexOf(setting)] != whatIf) continue;
      line += (line.empty() ? "" : ", ") + SettingPhrase(s, setting);
    }
    if (!line.empty()) out << (whatIf ? "what-if: " : "card: ") << line << '\n';
  }
}

std::string Overtime(const Report& r) { return r.acceptOvertime ? "overtime accepted" : "overtime declined"; }

// "20 bouts, seed 5, 2 threads" or, for a shard, "20 bouts (101 to 120),
// ...", `each` after the bouts.
std::string BoutsLine(const Report& r, const char* each = "") {
  std::string text = Plural(r.tally.bouts, "bout") + each;
  // A run that starts at bout 1 needs no range, as its count already tells where it ends.
  if (r.firstBout != 1) text += " (" + std::to_string(r.firstBout) + " to " + std::to_string(r.LastBout()) + ")";
  return text + ", seed " + std::to_string(r.seed) + ", " + Plural(r.threads, "thread") + "\n";
}

// ---- shares with bars ----

// Rows of a label, a share of the run's bouts, its count and a bar, under
// headings; the bars of every row are drawn to one scale.
class ShareRows {
 public:
  // Both arguments are held by reference and must outlive this object.
  ShareRows(const Report& r, const BarStyle& style) : r_(r), style_(style) {}

  void Heading(const std::string& text) { rows_.push_back({text, std::nullopt}); }
  void Add(const std::string& label, std::uint64_t count) { rows_.push_back({label, count}); }

  // Works in two passes, since the width of the count column and the room left for bars depend on
  // the largest count. Add every row before calling this.
  void Write(std::ostream& out) const {
    std::uint64_t largest = 0;
    // A heading has no count and enters the maximum as 0.
    for (const Row& row : rows_) largest = std::max(largest, row.count.value_or(0));
    const std::size_t countWidth = std::to_string(largest).size();
    // With a largest count of 4821 this is 26 + 6 + 2 + 4 + 2 = 40 columns, so a terminal of 80
    // leaves 40 for the bars.
    const std::size_t used = kLabelWidth + kShareWidth + 2 + countWidth + 2;
    // The comparison comes before the subtraction because these are unsigned: on a terminal
    // narrower than `used` the difference would wrap to a huge width. Such a terminal gets the
    // minimum and its lines run over.
    const std::size_t barWidth = style_.columns > used + kMinBarWidth ? style_.columns - used : kMinBarWidth;
    for (const Row& row : rows_) {
      if (!row.count) {
        out << row.label << '\n';
        continue;
      }
      const std::string bar = Bar(Share(*row.count, r_.tally.bouts), barWidth, style_.utf8);
      // An empty bar takes its two leading spaces with it, so the line ends at the count.
      out << Padded(row.label, kLabelWidth) << Percent(*row.count, r_.tally.bouts) << "  "
          << RightAligned(std::to_string(*row.count), countWidth) << (bar.empty() ? "" : "  " + bar) << '\n';
    }
  }

 private:
  struct Row {
    std::string label;
    std::optional<std::uint64_t> count;  // none for a heading
  };
  const Report& r_;
  const BarStyle& style_;
  std::vector<Row> rows_;
};

// A round inside the span in which no bout ended still gets a row, with a count of 0.
void AddEndRounds(ShareRows& rows, const Tally& t) {
  rows.Heading("bouts ending in round");
  const auto [first, last] = EndRoundSpan(t);
  for (std::size_t round = first; round < last; ++round) rows.Add("  " + std::to_string(round), t.endRound[round]);
}

// The indent shows that the three ways belong to the wins above them. Their shares are still of
// the run's bouts, not of the fighter's wins, because Write divides each count by the same total.
void AddWaysOfWinning(ShareRows& rows, const Tally& t, const std::array<std::string, 2>& names) {
  rows.Heading("ways of winning");
  for (std::size_t i = 0; i < 2; ++i) {
    const FighterTally& f = t.fighter[i];
    rows.Add("  " + names[i], f.wins);
    rows.Add("    by points", f.byPoints);
    rows.Add("    by knockout", f.byKnockout);
    rows.Add("    by technical knockout", f.byTechnicalKnockout);
  }
}

// ---- the first bouts ----

constexpr std::array<const char*, 3> kFinishLabels = {"  by points", "  by knockout", "  by technical knockout"};

// Bouts are numbered from 1, which leaves 0 to mean that no bout ended this way.
std::string BoutNumber(std::uint64_t first) { return first == 0 ? "-" : std::to_string(first); }

// The first bout of the run that ended each way, to be read with --bout.
void WriteFirstBouts(std::ostream& out, const FirstBouts& first, const std::array<std::string, 2>& names,
                     std::size_t width) {
  out << Padded("first bout won", kLabelWidth) << Padded(names[0], width) << names[1] << '\n';
  // The index of a kind means the same in kFinishLabels, in FirstBouts::win and in kFinishKeys:
  // points, knockout, technical knockout. A change of order has to be made in all of them.
  for (std::size_t kind = 0; kind < kFinishLabels.size(); ++kind) {
    out << Padded(kFinishLabels[kind], kLabelWidth) << Padded(BoutNumber(first.win[0][kind]), width)
        << BoutNumber(first.win[1][kind]) << '\n';
  }
  // A draw belongs to neither fighter, so one number stands under the first column.
  out << Padded("first bout drawn", kLabelWidth) << BoutNumber(first.draw) << '\n';
  out << "(--bout K with the same options tells bout K)\n";
}

// ---- JSON ----

using Json = nlohmann::ordered_json;

// Compact, on one line, and in ASCII: every character beyond it escaped.
std::string Dumped(const Json& json) { return json.dump(-1, ' ', true); }

// A name holds the card's raw bytes, in no known encoding: each byte goes in
// as the character of its own number (U+0000 to U+00FF), so that the JSON
// is valid whatever the card holds, those beyond printable ASCII are
// written as their \u00XX escapes and every byte reads back as it was.
std::string CharactersOfBytes(const std::string& bytes) {
  // The JSON library throws on dumping a string that is not valid UTF-8, so raw card bytes cannot
  // go in as they are.
  std::string utf8;
  for (const char c : bytes) {
    // Plain char may be signed; without the cast a byte from 0x80 up would be negative and pass
    // the test below as ASCII.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      utf8 += c;
    } else {
      utf8 += static_cast<char>(0xc0 | (byte >> 6));
      utf8 += static_cast<char>(0x80 | (byte & 0x3f));
    }
  }
  return utf8;
}

// A setting as the shortest number that reads back as the same float, a
// whole one as an integer; null for a value JSON cannot hold.
Json SettingJson(float v) {
  if (!std::isfinite(v)) return nullptr;
  constexpr float kWholeExactly = 9007199254740992.0f;  // 2^53: every whole number below is a double
  // 3.0f is written as 3, not 3.0. The bound also keeps the cast within the range of a 64-bit
  // integer, outside which the conversion is undefined.
  if (std::trunc(v) == v && std::fabs(v) < kWholeExactly) return static_cast<std::int64_t>(v);
  char buffer[32];
  // Widening 1.1f directly to a double would print as 1.10000002384...; its shortest text as a
  // float is "1.1", and reading that as a double gives 1.1 in the JSON.
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, v);
  // The plain widened value stands if to_chars should fail.
  double shortest = v;
  if (written.ec == std::errc()) std::from_chars(buffer, written.ptr, shortest);
  return shortest;
}

// The library takes a braced list for an object as long as each element is a pair that starts with
// a string. An element of another shape would turn the whole list into an array.
Json SettingsObject(const MatchSettings& s) {
  return {{"minutes", SettingJson(s.minutes)},
          {"rounds", SettingJson(s.rounds)},
          {"knockdownLimit", SettingJson(s.knockdownLimit)},
          {"savedByBell", s.savedByBell}};
}

// A time or a speed; 0 for one JSON cannot hold.
double FiniteOrZero(double v) { return std::isfinite(v) ? v : 0; }

// Null marks that no bout ended this way, where the table shows "-".
Json FirstBoutJson(std::uint64_t first) { return first == 0 ? Json(nullptr) : Json(first); }

// {"fighters":[{"byPoints":3,"byKnockout":null,...},{...}],"draw":7}
Json FirstBoutsJson(const FirstBouts& first) {
  Json fighters = Json::array();
  for (const auto& wins : first.win) {
    Json fighter = Json::object();
    for (std::size_t kind = 0; kind < kFinishKeys.size(); ++kind) {
      fighter[kFinishKeys[kind]] = FirstBoutJson(wins[kind]);
    }
    fighters.push_back(std::move(fighter));
  }
  return {{"fighters", std::move(fighters)}, {"draw", FirstBoutJson(first.draw)}};
}

// Takes the name as the card holds it, not as the table shows it, so that a reader can get the
// bytes back.
Json FighterJson(const std::string& name, const FighterTally& f) {
  return {{"name", CharactersOfBytes(name)},
          {"wins", f.wins},
          {"byPoints", f.byPoints},
          {"byKnockout", f.byKnockout},
          {"byTechnicalKnockout", f.byTechnicalKnockout},
          {"injured", f.injured},
          {"cardsOut", f.cardsOut}};
}

// The keys are round numbers as text. The ordered object keeps them as inserted, where a sorted
// one would put "10" before "2". A run without ended bouts gives {}.
Json EndRoundJson(const Tally& t) {
  Json rounds = Json::object();
  const auto [first, last] = EndRoundSpan(t);
  for (std::size_t round = first; round < last; ++round) rounds[std::to_string(round)] = t.endRound[round];
  return rounds;
}

// The run's members added to `json`, after those it holds.
Json RunJson(const Report& r, Json json = Json::object()) {
  // Members are written in the order they are set here. A sweep passes in an object that already
  // holds "value", so that comes first on its line.
  const Tally& t = r.tally;
  json["bouts"] = t.bouts;
  json["seed"] = r.seed;
  // Readers that hold every number as a double round a seed above 2^53.
  json["seedText"] = std::to_string(r.seed);
  json["threads"] = r.threads;
  json["firstBout"] = r.firstBout;
  json["lastBout"] = r.LastBout();
  json["match"] = r.match;
  json["overtime"] = r.acceptOvertime ? "accept" : "decline";
  json["settings"] = SettingsObject(r.settings);
  json["fighters"] = Json::array({FighterJson(r.names[0], t.fighter[0]), FighterJson(r.names[1], t.fighter[1])});
  json["draws"] = t.draws;
  json["overtimes"] = t.overtimes;
  json["endRound"] = EndRoundJson(t);
  // Here and in "punchesLanded" the two numbers stand in the order of "fighters".
  json["knockdowns"] = Json::array({t.fighter[0].knockdowns, t.fighter[1].knockdowns});
  json["punchesLanded"] = Json::array({t.fighter[0].punchesLanded, t.fighter[1].punchesLanded});
  json["roundsFought"] = t.roundsFought;
  json["firstBouts"] = FirstBoutsJson(t.firstBouts);
  json["seconds"] = FiniteOrZero(r.seconds);
  json["boutsPerSecond"] = FiniteOrZero(BoutsPerSecond(r));
  return json;
}

// A sweep's value, a what-if field: a whole number, or minutes that may be
// fractional.
Json ValueJson(const std::string& value) {
  // "3" becomes the integer 3 and "1.5" the number 1.5. Text that does not start with a number
  // leaves `minutes` at 0.
  if (const auto whole = WholeNumber(value)) return *whole;
  double minutes = 0;
  std::from_chars(value.data(), value.data() + value.size(), minutes);
  return minutes;
}

}  // namespace

// Both counts are cast before dividing, as an integer division would give 0 for any k below n.
double Share(std::uint64_t k, std::uint64_t n) { return n == 0 ? 0 : static_cast<double>(k) / static_cast<double>(n); }

std::pair<std::size_t, std::size_t> EndRoundSpan(const Tally& t) {
  // Index 0 is included only when it holds bouts; otherwise the span starts at round 1, even if no
  // bout ended there.
  std::size_t first = t.endRound.size() > 0 && t.endRound[0] > 0 ? 0 : 1;
  // Trailing empty rounds are trimmed: for endRound {0, 4, 0, 6, 0} the end moves from 5 to 4,
  // giving the span {1, 4} with the empty round 2 kept.
  std::size_t last = t.endRound.size();
  while (last > first && t.endRound[last - 1] == 0) --last;
  // An empty endRound gives {1, 0}, so callers must loop with `round < last` and not count on last
  // - first.
  return {first, last};
}

// Technical knockouts are counted apart and are not part of this sum.
std::uint64_t Knockouts(const Tally& t) { return t.fighter[0].byKnockout + t.fighter[1].byKnockout; }
std::uint64_t TechnicalKnockouts(const Tally& t) {
  return t.fighter[0].byTechnicalKnockout + t.fighter[1].byTechnicalKnockout;
}

// For 50 of 100 the result is about 0.404 to 0.596. For 0 of 100 it is 0 to about 0.037, so an
// event not seen yet still gets an upper bound, where the plain p ± z·sqrt(p(1-p)/n) would shrink
// to nothing.
Interval WilsonInterval(std::uint64_t k, std::uint64_t n) {
  // Without trials any chance is possible. The return also keeps the divisions below away from
  // zero.
  if (n == 0) return {0, 1};
  const double trials = static_cast<double>(n);
  const double p = Share(k, n);
  const double z2 = kZ * kZ;
  const double denominator = 1 + z2 / trials;
  const double centre = (p + z2 / (2 * trials)) / denominator;
  const double half = kZ / denominator * std::sqrt(p * (1 - p) / trials + z2 / (4 * trials * trials));
  // At k = 0 or k = n one end lies exactly on 0 or 1, and rounding could carry it just past.
  return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

// Built from three calls because Format takes a single value. 50 of 100 gives "50.0% (40.4-59.6)",
// and no trials give "0.0% (0.0-100.0)".
std::string Chance(std::uint64_t k, std::uint64_t n) {
  const Interval i = WilsonInterval(k, n);
  return Format("%.1f%%", 100 * Share(k, n)) + Format(" (%.1f", 100 * i.low) + Format("-%.1f)", 100 * i.high);
}

// 5 over 4 trials gives "1.250".
std::string Mean(std::uint64_t sum, std::uint64_t n) { return n == 0 ? "-" : Format("%.3f", Share(sum, n)); }

// A run whose time was measured as 0 gives a rate of 0 instead of a division by zero.
double BoutsPerSecond(const Report& r) { return r.seconds > 0 ? static_cast<double>(r.tally.bouts) / r.seconds : 0; }

// Each line ends in a newline, the last one too. The HTML page splits the text at those newlines
// and would lose a line that lacked one.
std::string TableHeading(const Report& r, bool utf8) {
  const std::array<std::string, 2> names = ShownNames(r, utf8);
  std::ostringstream out;
  out << names[0] << " vs " << names[1] << ", " << Overtime(r) << '\n';
  WriteSettings(out, r.settings);
  out << BoutsLine(r);
  return out.str();
}

// The first run speaks for the whole sweep: names, overtime, seed, bouts and the settings other
// than the swept one are read from it alone.
std::string SweepTableHeading(const SweepReport& s, bool utf8) {
  // Taking the front or back of an empty vector is undefined, so this check must come first.
  if (s.runs.empty()) return {};
  const Report& first = s.runs.front().report;
  const std::array<std::string, 2> names = ShownNames(first, utf8);
  std::ostringstream out;
  out << names[0] << " vs " << names[1] << ", " << Overtime(first) << '\n';
  out << "sweep of " << SweepOptionName(s.setting) << ": " << Plural(s.runs.size(), "value") << " from "
      << s.runs.front().value << " to " << s.runs.back().value << '\n';
  WriteSettings(out, first.settings, s.setting);
  out << BoutsLine(first, " for each value");
  return out.str();
}

void WriteTable(std::ostream& out, const Report& r, const BarStyle& bars) {
  const Tally& t = r.tally;
  const std::uint64_t n = t.bouts;
  const std::array<std::string, 2> names = ShownNames(r, bars.utf8);
  // Both fighter columns get one width, which leaves at least two spaces after the longer name.
  const std::size_t width = std::max({kMinColumnWidth, Utf8Characters(names[0]) + 2, Utf8Characters(names[1]) + 2});

  out << TableHeading(r, bars.utf8) << '\n';

  out << Padded("", kLabelWidth) << Padded(names[0], width) << names[1] << '\n';
  FighterRow(out, r, width, "wins", [n](const FighterTally& f) { return Chance(f.wins, n); });
  FighterRow(out, r, width, "  by points", [n](const FighterTally& f) { return Chance(f.byPoints, n); });
  FighterRow(out, r, width, "  by knockout", [n](const FighterTally& f) { return Chance(f.byKnockout, n); });
  FighterRow(out, r, width, "  by technical knockout",
             [n](const FighterTally& f) { return Chance(f.byTechnicalKnockout, n); });
  FighterRow(out, r, width, "injured", [n](const FighterTally& f) { return Chance(f.injured, n); });
  // Divided by the fighter's injuries, not by bouts; a fighter who was never injured shows "-".
  FighterRow(out, r, width, "mean cards out per injury",
             [](const FighterTally& f) { return Mean(f.cardsOut, f.injured); });
  FighterRow(out, r, width, "knockdowns per bout", [n](const FighterTally& f) { return Mean(f.knockdowns, n); });
  FighterRow(out, r, width, "punches landed per bout", [n](const FighterTally& f) { return Mean(f.punchesLanded, n); });
  out << '\n';
  // These figures belong to the bout and not to a fighter, so they fill a single column.
  out << Padded("draw", kLabelWidth) << Chance(t.draws, n) << '\n';
  out << Padded("overtime round fought", kLabelWidth) << Chance(t.overtimes, n) << '\n';
  out << Padded("rounds fought per bout", kLabelWidth) << Mean(t.roundsFought, n) << "\n\n";

  ShareRows shares(r, bars);
  AddEndRounds(shares, t);
  // An empty heading prints as a blank line between the two groups, which still share one
  // ShareRows and so one column of counts.
  shares.Heading("");
  AddWaysOfWinning(shares, t, names);
  shares.Write(out);
  out << '\n';
  WriteFirstBouts(out, t.firstBouts, names, width);
  out << '\n' << Format("%.0f", BoutsPerSecond(r)) << " bouts per second (" << Format("%.2f", r.seconds) << " s)\n";
}

void WriteJson(std::ostream& out, const Report& r) { out << Dumped(RunJson(r)) << '\n'; }

void WriteSweepTable(std::ostream& out, const SweepReport& s, bool utf8) {
  if (s.runs.empty()) return;
  const std::array<std::string, 2> names = ShownNames(s.runs.front().report, utf8);
  out << SweepTableHeading(s, utf8) << '\n';

  const std::string valueHeader = SweepOptionName(s.setting);
  const std::size_t valueWidth = valueHeader.size() + 2;
  std::array<std::string, 2> winHeaders;
  // The columns start narrower than in the table of a single run, since more of them share the
  // line, and widen for long names.
  std::size_t width = kMinColumnWidth - 4;
  for (std::size_t i = 0; i < 2; ++i) {
    winHeaders[i] = names[i] + " wins";
    width = std::max(width, Utf8Characters(winHeaders[i]) + 2);
  }
  constexpr std::size_t kShareColumn = kShareWidth + 2;
  out << Padded(valueHeader, valueWidth) << Padded(winHeaders[0], width) << Padded(winHeaders[1], width)
      << Padded("draw", kShareColumn) << Padded("KO", kShareColumn) << Padded("TKO", kShareColumn)
      << "rounds per bout\n";
  // The rate at the foot is total bouts over total time, not the mean of the runs' rates: 1000
  // bouts in 1 s and 1000 in 3 s make 500 per second, not 667.
  double seconds = 0;
  std::uint64_t bouts = 0;
  for (const SweepRun& run : s.runs) {
    const Tally& t = run.report.tally;
    const std::uint64_t n = t.bouts;
    // The wins carry their interval; draws, KO and TKO are bare shares to keep those columns
    // narrow.
    out << Padded(run.value, valueWidth) << Padded(Chance(t.fighter[0].wins, n), width)
        << Padded(Chance(t.fighter[1].wins, n), width) << Padded(Percent(t.draws, n), kShareColumn)
        << Padded(Percent(Knockouts(t), n), kShareColumn) << Padded(Percent(TechnicalKnockouts(t), n), kShareColumn)
        << Mean(t.roundsFought, n) << '\n';
    seconds += run.report.seconds;
    bouts += n;
  }
  out << '\n'
      << Format("%.0f", seconds > 0 ? static_cast<double>(bouts) / seconds : 0) << " bouts per second ("
      << Format("%.2f", seconds) << " s)\n";
}

// The sweep's object with each run on a line of its own.
void WriteSweepJson(std::ostream& out, const SweepReport& s) {
  // The outer object is written by hand, because Dumped would put the whole sweep on one line.
  // Without runs the result is still valid JSON with an empty list.
  out << "{\"sweep\":" << Dumped(SettingKey(s.setting)) << ",\"runs\":[";
  for (std::size_t k = 0; k < s.runs.size(); ++k) {
    // The comma goes before each run but the first, as JSON allows none after the last.
    out << (k == 0 ? "\n" : ",\n") << Dumped(RunJson(s.runs[k].report, {{"value", ValueJson(s.runs[k].value)}}));
  }
  out << "\n]}\n";
}

std::string SettingsJson(const MatchSettings& s) { return Dumped(SettingsObject(s)); }

// snprintf cuts the result to 63 characters and always ends it with a null, so an oversized value
// is shortened instead of overrunning the buffer.
std::string Format(const char* format, double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

}  // namespace pugnora::odds
