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
  EXPECT_FALSE(p.options.seedGiven);
  EXPECT_EQ(p.options.threads, 0u);
  EXPECT_FALSE(p.options.acceptOvertime);
  EXPECT_FALSE(p.options.json);
  EXPECT_FALSE(p.options.flags.help);
  EXPECT_FALSE(p.options.flags.version);
}

TEST(Options, EveryOptionInBothForms) {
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

TEST(Options, NumbersAreDecimalWhateverTheirLeadingZeros) {
  const ParsedOptions p = ParseOptions({"--bouts", "010", "--seed=0017"});
  ASSERT_EQ(p.error, "");
  EXPECT_EQ(p.options.bouts, 10u);
  EXPECT_EQ(p.options.seed, 17u);
}

TEST(Options, AnOverriddenValueMustStillBeGood) {
  EXPECT_EQ(ParseOptions({"--bouts", "0", "--bouts", "5"}).error,
            "--bouts: takes a whole number from 1 to 1000000000000, not '0'");
}

TEST(Options, BadCommandLinesSayWhatIsWrong) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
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
      {{"--bout", "5"}, "unknown option '--bout'"},
      {{"-j"}, "unknown option '-j'"},
      {{"card.cnf"}, "unexpected argument 'card.cnf'"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseOptions(c.args).error, c.error) << c.args[0];
  }
}

TEST(Options, HelpExplainsEveryOption) {
  const std::string help = HelpText();
  for (const char* option : {"--card PATH", "--data DIR", "--bouts N", "--seed S", "--threads T",
                             "--overtime accept|decline", "--json", "--help", "--version"}) {
    EXPECT_NE(help.find(option), std::string::npos) << option;
  }
}

}  // namespace
}  // namespace pugnora::odds
