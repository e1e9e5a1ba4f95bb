#include "options.h"

#include <charconv>
#include <functional>
#include <limits>
#include <optional>

namespace pugnora::odds {

namespace {

// Far beyond any run worth waiting for; it keeps the bout numbers, and the
// counts summed over them, well inside 64 bits.
constexpr std::uint64_t kMaxBouts = 1'000'000'000'000;
// More threads than any machine has cores would only add switching.
constexpr std::uint64_t kMaxThreads = 1024;

// A decimal whole number, digits only, the whole text.
std::optional<std::uint64_t> WholeNumber(const std::string& text) {
  std::uint64_t value = 0;
  const char* end = text.data() + text.size();
  if (text.empty() || text[0] < '0' || text[0] > '9') return std::nullopt;
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// A check of every value given to an option: the error text, or empty.
CLI::Validator Check(std::function<std::string(const std::string&)> check) {
  return CLI::Validator([check](std::string& value) { return check(value); }, "");
}

// An option taking a whole number from `min` to `max`, handed to `store`.
void AddWholeNumber(CLI::App& app, const std::string& name, const std::string& typeName, std::uint64_t min,
                    std::uint64_t max, std::function<void(std::uint64_t)> store) {
  const std::string range = "takes a whole number from " + std::to_string(min) + " to " + std::to_string(max);
  app.add_option_function<std::string>(name, [store](const std::string& value) { store(*WholeNumber(value)); })
      ->type_name(typeName)
      ->check(Check([range, min, max](const std::string& value) {
        const auto n = WholeNumber(value);
        return n && *n >= min && *n <= max ? std::string() : range + ", not " + Quoted(value);
      }));
}

// An option taking a text that must not be empty.
void AddText(CLI::App& app, const std::string& name, const std::string& typeName, const std::string& what,
             std::string& target) {
  app.add_option(name, target)->type_name(typeName)->check(Check([what](const std::string& value) {
    return value.empty() ? "needs " + what : std::string();
  }));
}

}  // namespace

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
  ParsedOptions parsed;
  Options& options = parsed.options;
  CLI::App app{"", "pugnora-odds"};
  SetUpCommandLine(app, options.flags);
  AddText(app, "--card", "PATH", "a path", options.folders.cardPath);
  AddText(app, "--data", "DIR", "a folder", options.folders.dataDir);
  AddWholeNumber(app, "--bouts", "N", 1, kMaxBouts, [&options](std::uint64_t n) { options.bouts = n; });
  AddWholeNumber(app, "--seed", "S", 0, std::numeric_limits<std::uint64_t>::max(), [&options](std::uint64_t n) {
    options.seed = n;
    options.seedGiven = true;
  });
  AddWholeNumber(app, "--threads", "T", 1, kMaxThreads,
                 [&options](std::uint64_t n) { options.threads = static_cast<unsigned>(n); });
  app.add_option_function<std::string>("--overtime",
                                       [&options](const std::string& value) { options.acceptOvertime = value == "accept"; })
      ->type_name("accept|decline")
      ->check(Check([](const std::string& value) {
        return value == "accept" || value == "decline" ? std::string() : "takes accept or decline, not " + Quoted(value);
      }));
  app.add_flag("--json", options.json)->disable_flag_override();
  parsed.error = ParseArguments(app, args);
  return parsed;
}

std::string HelpText() {
  return R"(Usage: pugnora-odds [options]

Fights the bout of a match card many times over with the plugin's own
readers and fight, without a screen, and reports how it is likely to go.

Options:
  --card PATH        the match card (default ./card.cnf)
  --data DIR         the host's data folder (default ../data)
  --bouts N          how many bouts to fight, 1 or more (default 10000)
  --seed S           the seed, a whole number from 0 to 18446744073709551615;
                     without it the seed comes from the clock. The seed is
                     printed, and the same card, data, seed and bout count
                     give the same counts whatever the number of threads.
  --threads T        how many threads fight, 1 to 1024 (default: one per core)
  --overtime accept|decline
                     the answer to the overtime round a draw offers
                     (default decline)
  --json             print one JSON object instead of the table
  -h, --help         print this help and exit
  --version          print the version and exit

Every wait is answered with a key that lets the fight go on and never
cancels a knockout. While it runs, a progress bar is drawn on standard
error when that is a terminal.

The table gives each fighter's chance to win by points, knockout and
technical knockout with 95% intervals, the draw chance, the chance of an
injury with the mean cards out per injury, knockdowns scored and punches
landed per bout, the round in which bouts end and the bouts per second.

The JSON object holds the counts: "bouts", "seed", "threads", "fighters"
(per fighter "name", "wins", "byPoints", "byKnockout", "byTechnicalKnockout",
"injured" bouts and the "cardsOut" they sum to), "draws", "overtimes" (bouts
with an overtime round), "endRound" (bouts by the round they ended in),
"knockdowns" and "punchesLanded" (totals per fighter, knockdowns counted for
the fighter who scored them), "roundsFought", "seconds" and "boutsPerSecond".

Exit status: 0 after a run, 1 when the host files or a bout fail, 2 for a bad
command line.
)";
}

}  // namespace pugnora::odds
