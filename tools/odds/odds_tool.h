#pragma once
// pugnora-odds as a whole: the command line in, the report or one error
// line out, and the exit status.
#include <ostream>
#include <string>
#include <vector>

namespace pugnora::odds {

inline constexpr int kExitOk = 0;
inline constexpr int kExitHostData = 1;
inline constexpr int kExitOptions = 2;

// Runs the tool on `args` (without the program's name). The report goes to
// `out`, errors and, when `showProgress`, the progress bar to `err`.
int RunOddsTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool showProgress);

// The progress bar line for `done` of `total` bouts, starting with a
// carriage return so that each one overwrites the last.
std::string ProgressLine(std::uint64_t done, std::uint64_t total);

}  // namespace pugnora::odds
