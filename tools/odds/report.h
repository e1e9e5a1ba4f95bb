#pragma once
// The odds tool's two outputs: a table for people and a JSON object of the
// counts for programs.
#include <array>
#include <cstdint>
#include <ostream>
#include <string>

#include "tally.h"

namespace pugnora::odds {

struct Report {
  Tally tally;
  std::array<std::string, 2> names;  // fighters 1 and 2
  float roundCount = 0;              // as scheduled on the card
  float roundMinutes = 0;
  std::uint64_t seed = 0;
  unsigned threads = 0;
  bool acceptOvertime = false;
  double seconds = 0;
};

struct Interval {
  double low = 0;
  double high = 0;
};

// The 95 % Wilson score interval of a chance seen `k` times in `n` trials.
Interval WilsonInterval(std::uint64_t k, std::uint64_t n);

double BoutsPerSecond(const Report& r);

void WriteTable(std::ostream& out, const Report& r);
void WriteJson(std::ostream& out, const Report& r);

// `text` as a JSON string, quotes included. Names are raw bytes from the
// card; every byte outside printable ASCII is written as the escape \u00XX
// of its value, so the output is valid JSON whatever the card holds.
std::string JsonString(const std::string& text);

}  // namespace pugnora::odds
