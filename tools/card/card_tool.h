#pragma once
// pugnora-card as a whole: the command line in, the card, the JSON or one
// error line out, and the exit status.
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace pugnora::card {

inline constexpr int kExitOk = 0;
// show or roster: the plugin's readers refuse the card or the host's files.
inline constexpr int kExitRefused = 1;
// What was meant for standard output could not be written there.
inline constexpr int kExitOutput = 1;
// A bad command line, or anything that keeps make from writing its card.
inline constexpr int kExitError = 2;

// Runs the tool on `args` (without the program's name); make reads "-"
// from `in` and writes "-o -" to `out`. The host's texts in plain text and
// error lines are shown for a UTF-8 terminal when `utf8`, else in ASCII.
int RunCardTool(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
                bool utf8);

}  // namespace pugnora::card
