/*
 * Feeds argument lists to ParseOptions and checks the options or the error text that comes back;
 * no bout is fought and no file is needed. An empty error means the command line was accepted. The
 * messages are compared whole, without the tool's name in front and the pointer to --help behind,
 * which the finished error line carries. What is checked here is form, range and which options go
 * together; whether the plugin accepts a value is decided later. HelpText is checked against the
 * same set of options.
 */
#include "options.h"

#include <gtest/gtest.h>

namespace pugnora::odds {
namespace {

TEST(Options, DefaultsWithoutArguments) {
  const ParsedOptions p = ParseOptions({});
  ASSERT_EQ(p.error, "");
  EXPECT_EQ(p.options.folders.cardPath, "./card.cnf");
  EXPECT_EQ(p.options.folders.dataDir, "../data");
  EXPECT_EQ(p.options.bouts, 10000u);
  // A flag of its own tells whether a seed was given, because 0 is a seed the user may ask for and
  // cannot stand for "none".
  EXPECT_FALSE(p.options.seedGiven);
  // 0 can only mean that --threads was not given, since the option itself takes 1 to 1024.
  EXPECT_EQ(p.options.threads, 0u);
  EXPECT_FALSE(p.options.acceptOvertime);
  EXPECT_FALSE(p.options.json);
  EXPECT_FALSE(p.options.flags.help);
  EXPECT_FALSE(p.options.flags.version);
  EXPECT_EQ(p.options.firstBout, 1u);
  // An empty field leaves the card's own setting in force, so without what-if options every field
  // must be empty.
  for (std::size_t k = 0; k < kSettings; ++k) EXPECT_FALSE(p.options.whatIf.field[k].has_value());
  EXPECT_FALSE(p.options.sweep.has_value());
  EXPECT_TRUE(p.options.mergeFiles.empty());
  EXPECT_FALSE(p.options.bout.has_value());
  EXPECT_EQ(p.options.replayPath, "");
}

TEST(Options, EveryOptionInBothForms) {
  // Values are given both as the next argument and after "=". The seed is 2^64 - 1, the largest
  // one accepted; one more is refused in the table of bad command lines.
  const ParsedOptions p = ParseOptions({"--card", "x/c.cnf", "--data=d", "--bouts", "7", "--seed=18446744073709551615",
                                        "--threads", "3", "--overtime=accept", "--json"});
  ASSERT_EQ(p.error, "");
  EXPECT_EQ(p.options.folders.cardPath, "x/c.cnf");
  EXPECT_EQ(p.options.folders.dataDir, "d");
  EXPECT_EQ(p.options.bouts, 7u);
  EXPECT_TRUE(p.options.seedGiven);
  EXPECT_EQ(p.options.seed, 18446744073709551615u);
  EXPECT_EQ(p.options.threads, 3u);
  EXPECT_TRUE(p.options.acceptOvertime);
  EXPECT_TRUE(p.options.json);
}

// What-if values are kept as the card's settings line would hold them.
TEST(Options, WhatIfsSweepsAndShardsInBothForms) {
  const ParsedOptions p = ParseOptions({"--rounds", "012", "--minutes=1.5", "--knockdown-limit", "0",
                                        "--saved-by-bell=yes", "--first-bout=1001"});
  ASSERT_EQ(p.error, "");
  const WhatIf& w = p.options.whatIf;
  // What-if values stay text and are not rewritten: "012" keeps its leading zero.
  EXPECT_EQ(w.field[IndexOf(Setting::Rounds)], "012");
  EXPECT_EQ(w.field[IndexOf(Setting::Minutes)], "1.5");
  EXPECT_EQ(w.field[IndexOf(Setting::KnockdownLimit)], "0");
  // The option takes the words yes and no, but the field holds the letter. The letter itself is
  // refused as an argument.
  EXPECT_EQ(w.field[IndexOf(Setting::SavedByBell)], "y");
  EXPECT_EQ(ParseOptions({"--saved-by-bell", "no"}).options.whatIf.field[IndexOf(Setting::SavedByBell)], "n");
  EXPECT_EQ(p.options.firstBout, 1001u);
  // A what-if value and a sweep may stand together as long as they give different settings; the
  // same setting in both is an error.
  const ParsedOptions sweep = ParseOptions({"--rounds", "5", "--sweep=minutes=1..9:4"});
  ASSERT_EQ(sweep.error, "");
  ASSERT_TRUE(sweep.options.sweep.has_value());
  EXPECT_EQ(sweep.options.sweep->setting, Setting::Minutes);
  EXPECT_EQ(sweep.options.sweep->Values(), (std::vector<std::string>{"1", "5", "9"}));
}

TEST(Options, SweepsOfEverySettingAndTheirValues) {
  // A sweep starts at A and adds STEP, 1 if none is given, while the value is not past B, so B
  // need not be reached: 1..12:5 gives 1, 6, 11, as 16 is past 12. Near the top of the 64-bit
  // range, ...614 + 4 would wrap round to 2, which is below the end again, so the sweep has to
  // stop before adding. Minutes come out without trailing zeros: 2.50 becomes 2.5.
  struct Case {
    const char* sweep;
    Setting setting;
    std::vector<std::string> values;
  } cases[] = {
      {"rounds=1..5", Setting::Rounds, {"1", "2", "3", "4", "5"}},
      {"rounds=3..3", Setting::Rounds, {"3"}},
      {"minutes=1..12:5", Setting::Minutes, {"1", "6", "11"}},
      {"knockdown-limit=0..3:3", Setting::KnockdownLimit, {"0", "3"}},
      {"knockdown-limit=1..2:7", Setting::KnockdownLimit, {"1"}},
      // The largest sweep, and one at the top of the numbers that never wraps.
      {"rounds=1..100", Setting::Rounds, {}},
      {"rounds=18446744073709551610..18446744073709551615:4", Setting::Rounds,
       {"18446744073709551610", "18446744073709551614"}},
      // Minutes as --minutes takes them, stepped exactly in decimals.
      {"minutes=0.5..2:0.5", Setting::Minutes, {"0.5", "1", "1.5", "2"}},
      {"minutes=1..1.35:0.1", Setting::Minutes, {"1", "1.1", "1.2", "1.3"}},
      {"minutes=0.05..0.2:0.05", Setting::Minutes, {"0.05", "0.1", "0.15", "0.2"}},
      {"minutes=1.5..3.5", Setting::Minutes, {"1.5", "2.5", "3.5"}},
      {"minutes=2.50..3", Setting::Minutes, {"2.5"}},
  };
  for (const Case& c : cases) {
    const ParsedOptions p = ParseOptions({"--sweep", c.sweep});
    ASSERT_EQ(p.error, "") << c.sweep;
    ASSERT_TRUE(p.options.sweep.has_value()) << c.sweep;
    EXPECT_EQ(p.options.sweep->setting, c.setting) << c.sweep;
    const std::vector<std::string> values = p.options.sweep->Values();
    // An empty list in the table marks a sweep too long to write out. Only its length is checked,
    // which must be exactly the most a sweep may have.
    if (c.values.empty()) {
      EXPECT_EQ(values.size(), kMaxSweepValues) << c.sweep;
    } else {
      EXPECT_EQ(values, c.values) << c.sweep;
    }
  }
}

// One bout of a run: every option that says which run, and its replay.
TEST(Options, ABoutOfTheRunTheOtherOptionsDescribe) {
  // 1999999999999 is the last bout any run can hold: --first-bout and --bouts both go up to 10^12,
  // and 10^12 + 10^12 - 1 is that number. None of the options beside it conflicts with --bout, as
  // they only say which run is meant.
  const ParsedOptions p =
      ParseOptions({"--bout", "1999999999999", "--replay=b.replay", "--seed", "4", "--card", "c", "--data", "d",
                    "--overtime", "accept", "--rounds", "5", "--saved-by-bell", "no"});
  ASSERT_EQ(p.error, "");
  EXPECT_EQ(p.options.bout, 1999999999999u);
  EXPECT_EQ(p.options.replayPath, "b.replay");
  EXPECT_EQ(p.options.seed, 4u);
  EXPECT_TRUE(p.options.acceptOvertime);
  EXPECT_EQ(p.options.whatIf.field[IndexOf(Setting::Rounds)], "5");
  EXPECT_EQ(ParseOptions({"--bout=07"}).options.bout, 7u);
}

TEST(Options, MergeTakesEveryFileAndOnlyJsonAndHtmlBeside) {
  // One --merge takes file names until the next option begins, so --json and --html are not taken
  // for files.
  ParsedOptions p = ParseOptions({"--merge", "a.json", "b.json", "c.json", "--json", "--html", "merged.html"});
  ASSERT_EQ(p.error, "");
  EXPECT_EQ(p.options.mergeFiles, (std::vector<std::string>{"a.json", "b.json", "c.json"}));
  EXPECT_EQ(p.options.pagePath, "merged.html");
  // A repeated --merge adds to the list and keeps the order given, while a repeated --bouts or
  // --overtime replaces the earlier value.
  p = ParseOptions({"--merge=a.json", "--merge", "b.json"});
  ASSERT_EQ(p.error, "");
  EXPECT_EQ(p.options.mergeFiles, (std::vector<std::string>{"a.json", "b.json"}));
}

TEST(Options, ALaterOptionOverridesAnEarlierOne) {
  const ParsedOptions p = ParseOptions({"--overtime", "accept", "--overtime", "decline", "--bouts=5", "--bouts=6"});
  ASSERT_EQ(p.error, "");
  EXPECT_FALSE(p.options.acceptOvertime);
  EXPECT_EQ(p.options.bouts, 6u);
}

TEST(Options, HelpInEitherSpellingAndVersion) {
  EXPECT_TRUE(ParseOptions({"--help"}).options.flags.help);
  EXPECT_TRUE(ParseOptions({"-h"}).options.flags.help);
  EXPECT_TRUE(ParseOptions({"--version"}).options.flags.version);
}

// A bad value, an unknown option or options that do not go together.
TEST(Options, HelpWinsOverEveryOtherArgument) {
  // Each line would be an error without its help option: a value out of range, an unknown option,
  // --bout beside --bouts, and a sweep of a setting that is also given. Help must win whether it
  // comes first or last.
  const std::vector<std::string> cases[] = {
      {"--bouts", "0", "--help"},
      {"-h", "--frobnicate"},
      {"--bout", "3", "--bouts", "5", "--help"},
      {"--help", "--sweep", "rounds=3..12", "--rounds", "4"},
  };
  for (const std::vector<std::string>& args : cases) {
    const ParsedOptions p = ParseOptions(args);
    // The message prints the first two arguments, so a case added to the table needs at least two.
    EXPECT_EQ(p.error, "") << args[0] << " " << args[1];
    EXPECT_TRUE(p.options.flags.help) << args[0] << " " << args[1];
  }
}

TEST(Options, NumbersAreDecimalWhateverTheirLeadingZeros) {
  // A leading zero must not switch to octal, which would read 010 as 8 and 0017 as 15.
  const ParsedOptions p = ParseOptions({"--bouts", "010", "--seed=0017"});
  ASSERT_EQ(p.error, "");
  EXPECT_EQ(p.options.bouts, 10u);
  EXPECT_EQ(p.options.seed, 17u);
}

TEST(Options, AnOverriddenValueMustStillBeGood) {
  // Each value is checked as given, so a bad one is an error even where a later good one would
  // have replaced it.
  EXPECT_EQ(ParseOptions({"--bouts", "0", "--bouts", "5"}).error,
            "--bouts: takes a whole number from 1 to 1000000000000, not '0'");
}

TEST(Options, BadCommandLinesSayWhatIsWrong) {
  // Number ranges are tried just outside their ends, such as 0 and 1000000000001 for --bouts and
  // 2000000000000 for --bout. Signs, exponents and hex are refused even where the number meant
  // would be in range. An empty value after "=" counts as missing, but an empty argument of its
  // own is a value and gets the option's own message, as "--card=" and "--card" with "" show.
  struct Case {
    // Sweeps are counted before they are used: 1..2 in steps of 0.01 is 100 steps and so 101
    // values, one too many. A knockdown limit from 0 to 2^64 - 1 has 2^64 values, a count that no
    // longer fits 64 bits and must still be printed exactly. A step with very many decimals is
    // refused because the start and the end would have to be written to the same number of
    // decimals.
    std::vector<std::string> args;
    // Suggestions are made only for names close to a known one: "boutz" gets one, "-j" does not.
    // saved-by-bell is a real setting but cannot be swept, so its error lists the names that can.
    // Where options conflict, --merge and --bout are named first whatever their order on the
    // command line, which keeps the texts the same.
    std::string error;
  } cases[] = {
      {{"--bouts", "0"}, "--bouts: takes a whole number from 1 to 1000000000000, not '0'"},
      {{"--bouts", "-5"}, "--bouts: takes a whole number from 1 to 1000000000000, not '-5'"},
      {{"--bouts", "1e3"}, "--bouts: takes a whole number from 1 to 1000000000000, not '1e3'"},
      {{"--bouts", "+3"}, "--bouts: takes a whole number from 1 to 1000000000000, not '+3'"},
      {{"--bouts", "0x10"}, "--bouts: takes a whole number from 1 to 1000000000000, not '0x10'"},
      {{"--bouts", "1000000000001"}, "--bouts: takes a whole number from 1 to 1000000000000, not '1000000000001'"},
      {{"--bouts="}, "--bouts: 1 required N missing"},
      {{"--bouts"}, "--bouts: 1 required N missing"},
      {{"--seed", "18446744073709551616"},
       "--seed: takes a whole number from 0 to 18446744073709551615, not '18446744073709551616'"},
      {{"--seed", "abc"}, "--seed: takes a whole number from 0 to 18446744073709551615, not 'abc'"},
      {{"--threads", "0"}, "--threads: takes a whole number from 1 to 1024, not '0'"},
      {{"--threads", "1025"}, "--threads: takes a whole number from 1 to 1024, not '1025'"},
      {{"--overtime", "yes"}, "--overtime: takes accept or decline, not 'yes'"},
      {{"--overtime", "Accept"}, "--overtime: takes accept or decline, not 'Accept'"},
      {{"--card="}, "--card: 1 required PATH missing"},
      {{"--card", ""}, "--card: needs a path"},
      {{"--data", ""}, "--data: needs a folder"},
      {{"--json=1"}, "json was given a disallowed flag override"},
      {{"--help=me"}, "help was given a disallowed flag override"},
      {{"--boutz", "5"}, "unknown option '--boutz'; did you mean '--bouts'?"},
      {{"--merg", "a.json"}, "unknown option '--merg'; did you mean '--merge'?"},
      {{"-j"}, "unknown option '-j'"},
      {{"card.cnf"}, "unexpected argument 'card.cnf'"},
      {{"--rounds", "-1"}, "--rounds: takes a whole number, not '-1'"},
      {{"--rounds", "2.5"}, "--rounds: takes a whole number, not '2.5'"},
      {{"--rounds", ""}, "--rounds: takes a whole number, not ''"},
      {{"--minutes", "1e3"}, "--minutes: takes a number of minutes such as 3 or 1.5, not '1e3'"},
      {{"--minutes", ".5"}, "--minutes: takes a number of minutes such as 3 or 1.5, not '.5'"},
      {{"--minutes", "2."}, "--minutes: takes a number of minutes such as 3 or 1.5, not '2.'"},
      {{"--minutes", "-1"}, "--minutes: takes a number of minutes such as 3 or 1.5, not '-1'"},
      {{"--minutes", "1@@2"}, "--minutes: takes a number of minutes such as 3 or 1.5, not '1@@2'"},
      {{"--knockdown-limit", "off"}, "--knockdown-limit: takes a whole number, 0 for none, not 'off'"},
      {{"--saved-by-bell", "y"}, "--saved-by-bell: takes yes or no, not 'y'"},
      {{"--first-bout", "0"}, "--first-bout: takes a whole number from 1 to 1000000000000, not '0'"},
      // Each mistake in a sweep told as what it is.
      {{"--sweep", "rounds"}, "--sweep: takes NAME=A..B or NAME=A..B:STEP, not 'rounds'"},
      {{"--sweep", "round=1..3"}, "--sweep: no setting 'round' to sweep; did you mean 'rounds'?"},
      {{"--sweep", "knockdownLimit=0..1"}, "--sweep: no setting 'knockdownLimit' to sweep; did you mean 'knockdown-limit'?"},
      {{"--sweep", "minuets=1..2"}, "--sweep: no setting 'minuets' to sweep; did you mean 'minutes'?"},
      {{"--sweep", "saved-by-bell=0..1"},
       "--sweep: no setting 'saved-by-bell' to sweep; NAME is rounds, minutes or knockdown-limit"},
      {{"--sweep", "rounds=5..1"}, "--sweep: the start 5 is after the end 1"},
      {{"--sweep", "minutes=2..1.5"}, "--sweep: the start 2 is after the end 1.5"},
      {{"--sweep", "rounds=1..5:0"}, "--sweep: the step must be more than 0"},
      {{"--sweep", "minutes=1..5:0.0"}, "--sweep: the step must be more than 0"},
      {{"--sweep", "rounds=1..101"}, "--sweep: 'rounds=1..101' gives 101 values, more than the 100 a sweep takes"},
      {{"--sweep", "minutes=1..2:0.01"},
       "--sweep: 'minutes=1..2:0.01' gives 101 values, more than the 100 a sweep takes"},
      {{"--sweep", "knockdown-limit=0..18446744073709551615"},
       "--sweep: 'knockdown-limit=0..18446744073709551615' gives 18446744073709551616 values, more than the 100 a "
       "sweep takes"},
      {{"--sweep", "rounds=1-5"}, "--sweep: takes a range A..B after 'rounds=', not '1-5'"},
      {{"--sweep", "rounds=1..5:"}, "--sweep: the step '' is not a whole number"},
      {{"--sweep", "rounds=1..x"}, "--sweep: the end 'x' is not a whole number"},
      {{"--sweep", "minutes=.5..3"}, "--sweep: the start '.5' is not a number such as 3 or 1.5"},
      {{"--sweep", "rounds=1..5:0.5"}, "--sweep: the step '0.5' is fractional; rounds takes whole numbers"},
      {{"--sweep", "knockdown-limit=0.5..3"},
       "--sweep: the start '0.5' is fractional; knockdown-limit takes whole numbers"},
      {{"--sweep", "minutes=1..2:123456789012345678901"},
       "--sweep: the step '123456789012345678901' has too many digits"},
      {{"--sweep", "minutes=1..2:0.00000000000000000001"},
       "--sweep: has more digits than it can step through: 'minutes=1..2:0.00000000000000000001'"},
      {{"--sweep", "rounds=1..3", "--rounds", "3"}, "--sweep rounds and --rounds both give the setting; give one"},
      {{"--knockdown-limit", "2", "--sweep", "knockdown-limit=1..3"},
       "--sweep knockdown-limit and --knockdown-limit both give the setting; give one"},
      {{"--merge"}, "--merge: 1 required FILE... missing"},
      {{"--merge", ""}, "--merge: needs file names"},
      {{"--merge", "a.json", "--seed", "3"}, "--merge does not go with --seed"},
      {{"--bouts", "5", "--merge", "a.json"}, "--merge does not go with --bouts"},
      {{"--merge", "a.json", "--bout", "3"}, "--merge does not go with --bout"},
      {{"--replay", "r", "--merge", "a.json"}, "--merge does not go with --replay"},
      {{"--merge", "a.json", "--saved-by-bell", "no"}, "--merge does not go with --saved-by-bell"},
      {{"--bout", "0"}, "--bout: takes a whole number from 1 to 1999999999999, not '0'"},
      {{"--bout", "2000000000000"}, "--bout: takes a whole number from 1 to 1999999999999, not '2000000000000'"},
      {{"--bout", "seven"}, "--bout: takes a whole number from 1 to 1999999999999, not 'seven'"},
      {{"--bout", "-1"}, "--bout: takes a whole number from 1 to 1999999999999, not '-1'"},
      {{"--bout"}, "--bout: 1 required K missing"},
      {{"--bout", "3", "--json"}, "--bout does not go with --json"},
      {{"--sweep", "rounds=1..3", "--bout", "3"}, "--bout does not go with --sweep"},
      {{"--bout", "3", "--bouts", "40"}, "--bout does not go with --bouts"},
      {{"--bout", "3", "--first-bout", "2"}, "--bout does not go with --first-bout"},
      {{"--bout", "3", "--threads", "2"}, "--bout does not go with --threads"},
      {{"--json", "--html", "-"}, "--json does not go with --html -"},
      {{"--merge", "a.json", "--html=-", "--json"}, "--json does not go with --html -"},
      {{"--replay", "r"}, "--replay goes only with --bout"},
      {{"--replay", "r", "--bouts", "5"}, "--replay goes only with --bout"},
      {{"--bout", "3", "--replay="}, "--replay: 1 required FILE missing"},
      {{"--bout", "3", "--replay", ""}, "--replay: needs a file"},
  };
  for (const Case& c : cases) {
    // The whole text is compared, so any change of wording in the parser has to be made in this
    // table too.
    EXPECT_EQ(ParseOptions(c.args).error, c.error) << c.args[0];
  }
}

TEST(Options, HelpExplainsEveryOption) {
  const std::string help = HelpText();
  // Each entry is the option with its placeholder as the help prints it, so a renamed placeholder
  // fails as well as a missing option. A new option has to be added here by hand.
  for (const char* option :
       {"--card PATH", "--data DIR", "--bouts N", "--seed S", "--threads T", "--overtime accept|decline", "--json",
        "--rounds N", "--minutes M", "--knockdown-limit K", "--saved-by-bell yes|no", "--sweep NAME=A..B[:STEP]",
        "--first-bout F", "--merge FILE...", "--bout K", "--replay FILE", "--html PAGE", "--help", "--version"}) {
    EXPECT_NE(help.find(option), std::string::npos) << option;
  }
}

}  // namespace
}  // namespace pugnora::odds
