#include "options.h"

#include <charconv>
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

// Reads the value of option `name` into `options`; the error text, or empty.
std::string ApplyValue(Options& options, const std::string& name, const std::string& value) {
  if (name == "--card") {
    if (value.empty()) return "--card needs a path";
    options.folders.cardPath = value;
  } else if (name == "--data") {
    if (value.empty()) return "--data needs a folder";
    options.folders.dataDir = value;
  } else if (name == "--bouts") {
    const auto n = WholeNumber(value);
    if (!n || *n < 1 || *n > kMaxBouts) {
      return "--bouts takes a whole number from 1 to " + std::to_string(kMaxBouts) + ", not " + Quoted(value);
    }
    options.bouts = *n;
  } else if (name == "--seed") {
    const auto n = WholeNumber(value);
    if (!n) return "--seed takes a whole number from 0 to 18446744073709551615, not " + Quoted(value);
    options.seed = *n;
    options.seedGiven = true;
  } else if (name == "--threads") {
    const auto n = WholeNumber(value);
    if (!n || *n < 1 || *n > kMaxThreads) {
      return "--threads takes a whole number from 1 to " + std::to_string(kMaxThreads) + ", not " + Quoted(value);
    }
    options.threads = static_cast<unsigned>(*n);
  } else if (name == "--overtime") {
    if (value != "accept" && value != "decline") return "--overtime takes accept or decline, not " + Quoted(value);
    options.acceptOvertime = value == "accept";
  }
  return {};
}

bool TakesValue(const std::string& name) {
  return name == "--card" || name == "--data" || name == "--bouts" || name == "--seed" || name == "--threads" ||
         name == "--overtime";
}

}  // namespace

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
  ParsedOptions parsed;
  Options& options = parsed.options;
  for (std::size_t i = 0; i < args.size() && parsed.error.empty(); ++i) {
    const std::string& arg = args[i];
    const std::size_t equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    if (name == "--help" || name == "-h") {
      if (equals != std::string::npos) {
        parsed.error = name + " takes no value";
      } else {
        options.help = true;
      }
    } else if (name == "--json") {
      if (equals != std::string::npos) {
        parsed.error = "--json takes no value";
      } else {
        options.json = true;
      }
    } else if (TakesValue(name)) {
      if (equals != std::string::npos) {
        parsed.error = ApplyValue(options, name, arg.substr(equals + 1));
      } else if (i + 1 < args.size()) {
        parsed.error = ApplyValue(options, name, args[++i]);
      } else {
        parsed.error = name + " needs a value";
      }
    } else if (arg.rfind("-", 0) == 0) {
      parsed.error = "unknown option " + Quoted(arg);
    } else {
      parsed.error = "unexpected argument " + Quoted(arg) + "; every setting is an option";
    }
  }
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
