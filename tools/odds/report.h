#pragma once
// The odds tool's two outputs: a table for people and a JSON object of the
// counts for programs, for one run or for the runs of a sweep.
#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "bars.h"
#include "tally.h"
#include "what_if.h"

namespace pugnora::odds {

// The keys of a fighter's wins by finish kind, in the JSON's "fighters" and
// "firstBouts".
inline constexpr std::array<const char*, 3> kFinishKeys = {"byPoints", "byKnockout", "byTechnicalKnockout"};

struct Report {
  Tally tally;
  std::array<std::string, 2> names;  // fighters 1 and 2
  MatchSettings settings;
  std::uint64_t seed = 0;
  std::uint64_t firstBout = 1;  // the bouts fought are firstBout to LastBout()
  std::string match;            // the digest of what was fought (MatchDigest)
  unsigned threads = 0;
  bool acceptOvertime = false;
  double seconds = 0;

  std::uint64_t LastBout() const { return firstBout + tally.bouts - 1; }
};

// A sweep's runs, one for each value of its setting, in order.
struct SweepRun {
  std::string value;  // as the what-if field holds it: "3", "1.5"
  Report report;
};
struct SweepReport {
  Setting setting = Setting::Rounds;
  std::vector<SweepRun> runs;
};

struct Interval {
  double low = 0;
  double high = 0;
};

// The 95 % Wilson score interval of a chance seen `k` times in `n` trials.
Interval WilsonInterval(std::uint64_t k, std::uint64_t n);

double BoutsPerSecond(const Report& r);

// `k` of `n` as a share from 0 to 1; 0 when n is 0.
double Share(std::uint64_t k, std::uint64_t n);

// `value` written by printf's `format`, one conversion of a double.
std::string Format(const char* format, double value);

// A chance with its interval, "48.2% (47.2-49.2)", and a mean to three
// decimals, so that rare events such as knockdowns still show ("-" for no
// trials): the table's figures.
std::string Chance(std::uint64_t k, std::uint64_t n);
std::string Mean(std::uint64_t sum, std::uint64_t n);

// The rounds the run's bouts ended in, as indexes of its endRound from the
// first to one past the last: rounds in between are listed even when no
// bout ended there.
std::pair<std::size_t, std::size_t> EndRoundSpan(const Tally& t);

// Bouts won by knockout, and by technical knockout, by either fighter.
std::uint64_t Knockouts(const Tally& t);
std::uint64_t TechnicalKnockouts(const Tally& t);

// The lines a table starts with: the fighters, the overtime answer, the
// settings, the bouts and the seed; names shown as the table shows them.
std::string TableHeading(const Report& r, bool utf8);
std::string SweepTableHeading(const SweepReport& s, bool utf8);

// The tables show the fighters' names safely for a terminal: printable
// ASCII as it is, other bytes as code page 437 glyphs when `utf8` (the
// bars' style says it), else as \xHH; the JSON escapes them.
void WriteTable(std::ostream& out, const Report& r, const BarStyle& bars = {});
void WriteJson(std::ostream& out, const Report& r);
void WriteSweepTable(std::ostream& out, const SweepReport& s, bool utf8 = false);
void WriteSweepJson(std::ostream& out, const SweepReport& s);

// The "settings" object of the JSON, as it is written.
std::string SettingsJson(const MatchSettings& s);

}  // namespace pugnora::odds
