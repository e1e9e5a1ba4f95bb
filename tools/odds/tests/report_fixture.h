#pragma once
// What the tests of the tool's reports share: a report of ten bouts whose
// counts differ from one another, and pieces looked for in what is written.
#include <cstddef>
#include <string>

#include "report.h"

namespace pugnora::odds::testing {

inline Report SampleReport() {
  Report r;
  Tally& t = r.tally;
  t.bouts = 10;
  t.draws = 2;
  t.overtimes = 1;
  t.roundsFought = 24;
  t.endRound = {0, 1, 1, 7, 1};
  t.fighter[0] = {5, 3, 1, 1, 2, 9, 4, 120};
  t.fighter[1] = {3, 3, 0, 0, 4, 11, 2, 100};
  t.firstBouts.win = {{{2, 7, 4}, {1, 0, 0}}};
  t.firstBouts.draw = 3;
  r.names = {"Ace \"One\"", "Bo"};
  r.match = "0123456789abcdef0123456789abcdef";
  r.seed = 42;
  r.threads = 4;
  r.seconds = 0.5;
  return r;
}

// How many times `piece` is in `text`, none overlapping.
inline std::size_t Occurrences(const std::string& text, const std::string& piece) {
  std::size_t n = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size())) ++n;
  return n;
}

// The text from the first `start` up to the first `end` after it; empty
// without a `start`.
inline std::string Between(const std::string& text, const std::string& start, const std::string& end) {
  const std::size_t from = text.find(start);
  if (from == std::string::npos) return {};
  const std::size_t to = text.find(end, from);
  return text.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

}  // namespace pugnora::odds::testing
