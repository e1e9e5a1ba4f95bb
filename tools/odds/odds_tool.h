#pragma once
// pugnora-odds as a whole: the command line in, the report or one error
// line out, and the exit status.
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "bars.h"

namespace pugnora::odds {

inline constexpr int kExitOk = 0;
inline constexpr int kExitHostData = 1;
inline constexpr int kExitOptions = 2;

// Where the tool's output goes, as its entry point finds it.
struct Console {
  bool showProgress = false;  // standard error is a terminal: draw the progress bar there
  BarStyle bars;              // how standard output shows the table's bars
};

// Runs the tool on `args` (without the program's name). The report goes to
// `out`, errors and the progress bar to `err`.
int RunOddsTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const Console& console);

// The progress bar line for `done` of `total` bouts fought in `seconds`,
// starting with a carriage return so that each one overwrites the last;
// while bouts are left, the time they will take at that pace.
std::string ProgressLine(std::uint64_t done, std::uint64_t total, double seconds);

}  // namespace pugnora::odds
