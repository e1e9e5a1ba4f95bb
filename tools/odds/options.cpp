/*
 * Turns the command line into an Options value or one error text, and holds the text of --help.
 * Options are first registered with CLI11, with checks on the text of single values and with
 * callbacks or bound variables that write straight into the result; the parse then runs them, and
 * a second pass refuses combinations that no single check can see. The checks here cover form and
 * range only: whether the plugin accepts a what-if or sweep value is found out later, when
 * PlanRuns applies it to the loaded bout. RunOddsTool looks at the options only when the error is
 * empty, so a failed parse may leave them half filled.
 */
#include "options.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <optional>
#include <string_view>

namespace pugnora::odds {

namespace {

// Far beyond any run worth waiting for; it keeps the bout numbers, and the
// counts summed over them, well inside 64 bits.
constexpr std::uint64_t kMaxBouts = 1'000'000'000'000;
// The highest bout number a run reaches: --bouts from the highest
// --first-bout on.
constexpr std::uint64_t kMaxBoutNumber = 2 * kMaxBouts - 1;
// More threads than any machine has cores would only add switching.
constexpr std::uint64_t kMaxThreads = 1024;

// An option giving setting `s` for a what-if: a text that `good` accepts,
// stored as the field of the settings line `field` makes of it.
void AddWhatIf(CLI::App& app, Setting s, const std::string& typeName, const std::string& takes,
               std::function<bool(const std::string&)> good, std::function<std::string(const std::string&)> field,
               WhatIf& whatIf) {
  // CLI11 runs the check before the callback, so `field` is only given text that `good` accepted.
  // Both lambdas run during the parse, after this function has returned: they copy `s`, `field`,
  // `takes` and `good`, but hold `whatIf` by reference, so it must outlive the parse.
  app.add_option_function<std::string>(
         OptionOf(s), [&whatIf, s, field](const std::string& value) { whatIf.field[IndexOf(s)] = field(value); })
      ->type_name(typeName)
      ->check(Check([takes, good](const std::string& value) {
        // An empty string tells CLI11 that the value passes; any other text is the refusal, such
        // as "takes a whole number, 0 for none, not" and the quoted value.
        return good(value) ? std::string() : "takes " + takes + ", not " + Quoted(value);
      }));
}

// No upper limits are set here: a round count of 999 has the right form and passes, and
// ApplyWhatIf gives the plugin's own answer once the match is loaded. PlanRuns turns that refusal
// into exit status 2, the same as for a bad command line.
void AddWhatIfs(CLI::App& app, WhatIf& whatIf) {
  // The text is stored as typed, so 1.5 reaches the settings line as "1.5" without a trip through
  // a floating-point number.
  const auto same = [](const std::string& value) { return value; };
  AddWhatIf(app, Setting::Rounds, "N", "a whole number", IsDigits, same, whatIf);
  AddWhatIf(app, Setting::Minutes, "M", "a number of minutes such as 3 or 1.5", IsDecimal, same, whatIf);
  AddWhatIf(app, Setting::KnockdownLimit, "K", "a whole number, 0 for none", IsDigits, same, whatIf);
  // The check sees the words as typed and the conversion comes after it: "yes" is stored as "y"
  // and "no" as "n", while a typed "y" is refused. The conversion may therefore treat whatever is
  // not "yes" as "no".
  AddWhatIf(
      app, Setting::SavedByBell, "yes|no", "yes or no",
      [](const std::string& value) { return value == "yes" || value == "no"; },
      [](const std::string& value) { return std::string(value == "yes" ? "y" : "n"); }, whatIf);
}

// The options --merge goes with; every other one fights.
constexpr std::array<std::string_view, 5> kMergeOptions = {"--merge", "--json", "--html", "--help", "--version"};

// The options of a run that mean nothing for the one bout --bout tells.
constexpr std::array<const char*, 5> kRunOnlyOptions = {"--bouts", "--first-bout", "--threads", "--json", "--sweep"};

// What the options given say together that each alone does not.
std::string CheckTogether(const CLI::App& app, const Options& options) {
  // Walks every registered option, not the command line, so the refusal names the first offender
  // in order of registration: --merge a.json --seed 5 --card x complains of --card.
  if (!options.mergeFiles.empty()) {
    for (const CLI::Option* option : app.get_options()) {
      const std::string name = option->get_name();
      // A list of what is allowed: a newly registered option is refused beside --merge until it is
      // added to kMergeOptions. --merge has to be in that list itself, since the loop meets it
      // too. get_name() gives the long name where there is one, so -h is compared as --help.
      if (option->count() > 0 && std::find(kMergeOptions.begin(), kMergeOptions.end(), name) == kMergeOptions.end()) {
        return "--merge does not go with " + name;
      }
    }
  }
  // Here the list is of what is refused, the reverse of --merge: a new option is accepted beside
  // --bout unless it is added to kRunOnlyOptions.
  if (options.bout) {
    for (const char* name : kRunOnlyOptions) {
      // Asks whether the option was given, not what its value is, because a default number of
      // bouts looks the same as a typed one. CLI11 throws for a name that was never registered, so
      // renaming an option in ParseOptions means renaming it in the list.
      if (app.count(name) > 0) return "--bout does not go with " + std::string(name);
    }
  }
  // Only TellOneBout writes a replay; a run of many bouts would drop the path without a word.
  if (!options.replayPath.empty() && !options.bout) return "--replay goes only with --bout";
  // Standard output holds the page alone.
  if (options.json && options.pagePath == "-") return "--json does not go with --html -";
  // PlanRuns writes each swept value over the what-if of the same setting, so the what-if would
  // have no effect. Different settings do combine: --sweep rounds=1..3 --minutes 2 fights three
  // runs, all with rounds of 2 minutes.
  if (options.sweep && options.whatIf.Gives(options.sweep->setting)) {
    return "--sweep " + SweepOptionName(options.sweep->setting) + " and " + OptionOf(options.sweep->setting) +
           " both give the setting; give one";
  }
  return {};
}

}  // namespace

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
  ParsedOptions parsed;
  // A reference into the returned value: the callbacks below capture it and fill the result in
  // place.
  Options& options = parsed.options;
  CLI::App app{"", "pugnora-odds"};
  SetUpCommandLine(app, options.flags);
  AddText(app, "--card", "PATH", "a path", options.folders.cardPath);
  AddText(app, "--data", "DIR", "a folder", options.folders.dataDir);
  // With at most 10^12 bouts a run and 100 values a sweep, the total is at most 10^14, and the
  // progress bar's percentage multiplies that by 100 to 10^16, still well within 64 bits.
  AddWholeNumber(app, "--bouts", "N", 1, kMaxBouts, [&options](std::uint64_t n) { options.bouts = n; });
  AddWholeNumber(app, "--first-bout", "F", 1, kMaxBouts, [&options](std::uint64_t n) { options.firstBout = n; });
  // 0 is a valid seed, so a flag of its own records that one was given. Without it SeedOf draws a
  // seed from the clock, and --bout prints the seed it drew.
  AddWholeNumber(app, "--seed", "S", 0, std::numeric_limits<std::uint64_t>::max(), [&options](std::uint64_t n) {
    options.seed = n;
    options.seedGiven = true;
  });
  // The lower bound is 1 because RunSettingsOf takes a thread count of 0 to mean one per core. The
  // upper bound keeps the narrowing cast exact.
  AddWholeNumber(app, "--threads", "T", 1, kMaxThreads,
                 [&options](std::uint64_t n) { options.threads = static_cast<unsigned>(n); });
  AddOvertimeAnswer(app, options.acceptOvertime);
  // Without disable_flag_override, CLI11 would also accept a value on the flag, such as
  // --json=false.
  app.add_flag("--json", options.json)->disable_flag_override();
  AddWhatIfs(app, options.whatIf);
  // The text is read twice, first by the check and then here. The sweep is created only after the
  // check has passed, so options.sweep holds a value only for text that ReadSweep accepts, and its
  // result can be ignored here. For example, minutes=0.5..2:0.25 asks for seven runs, from 0.5 to
  // 2.
  app.add_option_function<std::string>("--sweep",
                                       [&options](const std::string& value) { ReadSweep(value, options.sweep.emplace()); })
      ->type_name("NAME=A..B[:STEP]")
      ->check(Check([](const std::string& value) {
        // A scratch sweep, thrown away: only the refusal matters at this point.
        Sweep sweep;
        return ReadSweep(value, sweep);
      }));
  // Reaches as far as the last bout of the farthest shard: --first-bout 10^12 with --bouts 10^12
  // ends at bout 1999999999999, which can then be told by its number.
  AddWholeNumber(app, "--bout", "K", 1, kMaxBoutNumber, [&options](std::uint64_t k) { options.bout = k; });
  AddText(app, "--replay", "FILE", "a file", options.replayPath);
  AddText(app, "--html", "PAGE", "a file, or - for standard output", options.pagePath);
  // Takes all the file names up to the next option, and TakeAll keeps those of a repeated --merge
  // as well. At least one is required, because a non-empty mergeFiles is what later marks the
  // command as a merge.
  app.add_option("--merge", options.mergeFiles)
      ->type_name("FILE...")
      ->expected(1, std::numeric_limits<int>::max())
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
      ->check(Check([](const std::string& value) { return value.empty() ? "needs file names" : std::string(); }));
  // The first error stands: combinations are checked only after a clean parse. They are skipped
  // for --help, so that help is printed even beside options that do not go together; --version
  // does not skip them.
  parsed.error = ParseArguments(app, args, options.flags.help);
  if (parsed.error.empty() && !options.flags.help) parsed.error = CheckTogether(app, options);
  return parsed;
}

// The limits and exclusions are repeated here in prose and not derived from the code: a change to
// kMaxThreads, kMergeOptions, kRunOnlyOptions or the range of the seed needs the same change in
// this text.
std::string HelpText() {
  // In a raw string the backslash of \xHH is printed as it stands. The text must not contain a
  // closing parenthesis directly followed by a double quote, which would end the literal.
  return R"(Usage: pugnora-odds [options]
       pugnora-odds --bout K [--replay FILE] [--html PAGE] [options]
       pugnora-odds --merge FILE... [--json] [--html PAGE]

Fights the bout of a match card many times over with the plugin's own
readers and fight, without a screen, and reports how it is likely to go.

Options:
  --card PATH        the match card (default ./card.cnf)
  --data DIR         the host's data folder (default ../data)
  --bouts N          how many bouts to fight, 1 or more (default 10000)
  --seed S           the seed, a whole number from 0 to 18446744073709551615;
                     without it the seed comes from the clock. The seed is
                     printed, and the same card, data, settings, seed and
                     bouts give the same counts whatever the number of threads.
  --threads T        how many threads fight, 1 to 1024 (default: one per core)
  --overtime accept|decline
                     the answer to the overtime round a draw offers
                     (default decline)
  --json             print one JSON object instead of the table
  --rounds N         what-if: N rounds, a whole number
  --minutes M        what-if: rounds of M minutes, a decimal number such as
                     3 or 1.5
  --knockdown-limit K
                     what-if: K knockdowns in one round stop the bout, a
                     whole number; 0 for no limit
  --saved-by-bell yes|no
                     what-if: whether the bell ends a count
  --sweep NAME=A..B[:STEP]
                     one run for each value A, A+STEP, ... up to B of the
                     setting NAME (rounds, minutes or knockdown-limit), all
                     with the same seed and bouts, one row a value: A <= B,
                     STEP more than 0 (default 1), at most 100 values; whole
                     numbers but for minutes, which may be fractional as
                     1.5 (minutes=0.5..2:0.25); not with the what-if of the
                     same setting
  --first-bout F     fight bouts F to F+N-1 of the run the seed describes
                     (default 1), the same bouts a single run fights: a
                     shard of a run split across machines
  --merge FILE...    add up the JSON of shards of one run (or of one sweep)
                     into the run over all their bouts and print its table,
                     or with --json its JSON; no other option but --html
                     goes with it
  --bout K           fight only bout K (1 or more) of the run the other
                     options describe, with the draws it has in that run,
                     and print its transcript, the plugin's pugnora.txt,
                     instead of the table; not with --bouts, --first-bout,
                     --threads, --json or --sweep
  --replay FILE      with --bout: also write that bout's replay to FILE,
                     which pugnora --replay FILE shows on screen
  --html PAGE        write the run, the sweep or the merge as one web page
                     of charts to PAGE as well as its table or JSON; with -
                     the page alone goes to standard output (not with
                     --json). With --bout: write that bout as one web page
                     that plays it in any browser to PAGE (- for standard
                     output) instead of printing its transcript
  -h, --help         print this help and exit
  --version          print the version and exit

A what-if setting replaces the card's for the run, the fighters untouched;
it is read as the card's settings line is, and refused when the plugin
refuses it on a card (too many rounds for its tables, a round its clock
cannot count through).

Every wait is answered with a key that lets the fight go on and never
cancels a knockout. While it runs, a progress bar is drawn on standard
error when that is a terminal, with the time left at the pace so far.

The table gives the settings fought with ("what-if:" and "card:"), each
fighter's chance to win by points, knockout and technical knockout with 95%
intervals, the draw chance, the chance of an injury with the mean cards out
per injury, knockdowns scored and punches landed per bout, the round in
which bouts end and the ways each fighter wins with bars as wide as the
terminal (block characters in a UTF-8 locale, '#' otherwise), and the bouts
per second. A sweep's table gives, for each value, both fighters' win
chances with 95% intervals, the draw, knockout and technical knockout
chances and the rounds fought per bout.

The page of --html shows the run's figures, the table's and the JSON's
own, as charts drawn in the page (SVG) with their numbers beside them:
each fighter's win chance and the draw chance with their intervals, the
ways each fighter wins, the round bouts end in, and injuries, cards out,
knockdowns and punches per bout; a sweep's page has a line for each
fighter's win chance, the draw, knockout and technical knockout chances
(each with its interval as a band) and the rounds fought per bout against
the setting, the table of values and the round bouts end in for each
value. It says the card, the settings, the seed and the bouts in words,
with the command that fights them again. It is one file that asks for
nothing beyond itself, reads on a phone and prints.

The tables and error lines show bytes of the card beyond printable ASCII
as code page 437 glyphs in a UTF-8 locale and as \xHH otherwise.

The JSON object holds the counts: "bouts", "seed", "seedText" (the seed as
a decimal string, for readers that round numbers above 2^53), "threads",
"firstBout"
and "lastBout" (the bouts fought), "match" (a digest of the card, the host
data read and the settings), "overtime" ("accept" or "decline"), "settings"
("minutes", "rounds", "knockdownLimit", "savedByBell"), "fighters" (per
fighter "name", "wins", "byPoints", "byKnockout", "byTechnicalKnockout",
"injured" bouts and the "cardsOut" they sum to), "draws", "overtimes" (bouts
with an overtime round), "endRound" (bouts by the round they ended in),
"knockdowns" and "punchesLanded" (totals per fighter, knockdowns counted for
the fighter who scored them), "roundsFought", "seconds" and "boutsPerSecond".
A sweep prints {"sweep": "rounds", "minutes" or "knockdownLimit", "runs":
[{"value": V, ...the object of that run...}, ...]}, V fractional only for
minutes.

The table and the JSON name the first bout of the run that ended each way:
"firstBouts" is {"fighters": [{"byPoints": K, "byKnockout": K,
"byTechnicalKnockout": K}, {...}], "draw": K}, the fighters in the order of
"fighters", null for a way no bout ended. The same options with --bout K
tell that bout, such as a typical knockout. Without --seed, --bout says the
seed it drew on standard error; standard output holds the transcript alone.

--merge refuses files of different matches, settings, seeds or overtime
answers, and bout ranges that overlap or leave a gap; it merges sweeps value
by value. It reads the seed from "seedText" when there is one (a "seed"
that disagrees is refused) and checks every file as counts: whole, not
negative, within its bouts, adding up as a run's do (wins and ways of
winning, draws, injuries, the rounds bouts ended in), "seconds" finite and
not negative, no key given twice, the sums of the files within 64 bits.
The merged counts are those of one run over all the bouts, the first bouts
the lowest of the shards'; its "seconds" are the shards' added up,
"boutsPerSecond" follows from them, and "threads" is the most any shard
fought on.

Exit status: 0 after a run, a bout or a merge, 1 when the host files or a
bout fail or the replay, the transcript, the page, the table or the JSON
cannot be written, 2 for a bad command line, a what-if value the plugin
refuses or files that --merge refuses.
)";
}

}  // namespace pugnora::odds
