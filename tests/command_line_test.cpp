/*
 * Checks how the plugin's arguments, given without the program name, are read into one
 * PluginCommandLine, and what the help and version texts contain. Most checks are tables of
 * argument lists, each read afresh and compared with the fields it should set. A list that can be
 * used leaves the error empty; one that cannot is told by its exact message. The tests share no
 * state and start no bout, so they may run in any order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <regex>

#include "driver/plugin_command_line.h"

namespace pugnora {
namespace {

// The seed is optional, so that a run without one differs from a run with seed 0, which is a valid
// seed.
TEST(PluginCommandLine, WithoutArgumentsItFightsTheBout) {
  const PluginCommandLine c = ReadPluginCommandLine({});
  EXPECT_EQ(c.error, "");
  EXPECT_FALSE(c.flags.help);
  EXPECT_FALSE(c.flags.version);
  EXPECT_FALSE(c.seed.has_value());
  EXPECT_EQ(c.replayPath, "");
  EXPECT_FALSE(c.transcript);
  EXPECT_FALSE(c.acceptOvertime);
}

TEST(PluginCommandLine, SeedReplayTranscriptAndOvertime) {
  // The largest seed is 2^64 - 1, and leading zeros are allowed. When --overtime is given twice
  // the last one counts, so accept followed by decline gives false. False also stands for the
  // option not being given.
  struct Case {
    std::vector<std::string> args;
    std::optional<std::uint64_t> seed;
    std::string replay;
    bool transcript;
    bool accept;
  } cases[] = {
      {{"--seed", "0"}, 0, "", false, false},
      {{"--seed=18446744073709551615"}, 18446744073709551615ULL, "", false, false},
      {{"--seed", "007"}, 7, "", false, false},
      {{"--transcript"}, std::nullopt, "", true, false},
      {{"--transcript", "--seed", "12", "--overtime", "accept"}, 12, "", true, true},
      {{"--overtime=decline", "--transcript"}, std::nullopt, "", true, false},
      {{"--overtime", "accept", "--overtime", "decline", "--transcript"}, std::nullopt, "", true, false},
      {{"--replay", "bout.replay"}, std::nullopt, "bout.replay", false, false},
      {{"--replay=../x y.replay", "--transcript"}, std::nullopt, "../x y.replay", true, false},
  };
  // The failure message prints args[0], so each case needs at least one argument.
  for (const Case& c : cases) {
    const PluginCommandLine read = ReadPluginCommandLine(c.args);
    EXPECT_EQ(read.error, "") << c.args[0];
    EXPECT_EQ(read.seed, c.seed) << c.args[0];
    EXPECT_EQ(read.replayPath, c.replay) << c.args[0];
    EXPECT_EQ(read.transcript, c.transcript) << c.args[0];
    EXPECT_EQ(read.acceptOvertime, c.accept) << c.args[0];
  }
}

TEST(PluginCommandLine, APageOfAReplay) {
  // A single dash is a value here, while on its own it is refused as an unexpected argument.
  // Naming --html before the --replay it requires shows that the order of the options does not
  // matter.
  for (const char* page : {"-", "bout.html", "../a page.html"}) {
    const PluginCommandLine read = ReadPluginCommandLine({"--html", page, "--replay", "b.replay"});
    EXPECT_EQ(read.error, "") << page;
    EXPECT_EQ(read.pagePath, page);
    EXPECT_EQ(read.replayPath, "b.replay");
    EXPECT_FALSE(read.transcript);
  }
}

TEST(PluginCommandLine, TheFlags) {
  // With --help and --version together both flags are set and there is no error; choosing between
  // them is left to the caller.
  struct Case {
    std::vector<std::string> args;
    bool help;
    bool version;
  } cases[] = {
      {{"--help"}, true, false},
      {{"-h"}, true, false},
      {{"--version"}, false, true},
      {{"--version", "--help"}, true, true},
  };
  for (const Case& c : cases) {
    const PluginCommandLine read = ReadPluginCommandLine(c.args);
    EXPECT_EQ(read.error, "") << c.args[0];
    EXPECT_EQ(read.flags.help, c.help) << c.args[0];
    EXPECT_EQ(read.flags.version, c.version) << c.args[0];
  }
}

TEST(PluginCommandLine, AnyOtherArgumentIsNamed) {
  // Each case holds one fault and its whole message. 18446744073709551616 is one past the largest
  // seed. The -1 is taken as the value of --seed, not as an option, so the message is about the
  // number. A file name left out and an empty one are told apart. --help does not excuse a stray
  // argument beside it.
  struct Case {
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {{"card.cnf"}, "unexpected argument 'card.cnf'"},
      {{"-"}, "unexpected argument '-'"},
      {{"--seed", "x"}, "--seed: takes a whole number from 0 to 18446744073709551615, not 'x'"},
      {{"--seed", "-1"}, "--seed: takes a whole number from 0 to 18446744073709551615, not '-1'"},
      {{"--seed", "18446744073709551616"},
       "--seed: takes a whole number from 0 to 18446744073709551615, not '18446744073709551616'"},
      {{"--seed"}, "--seed: 1 required S missing"},
      {{"--replay"}, "--replay: 1 required FILE missing"},
      {{"--replay", ""}, "--replay: needs a file"},
      {{"--overtime", "yes", "--transcript"}, "--overtime: takes accept or decline, not 'yes'"},
      {{"--transcript=yes"}, "transcript was given a disallowed flag override"},
      // A replay brings its own seed and keys; only a run nobody watches
      // needs an answer for the overtime offer.
      {{"--seed", "3", "--replay", "b.replay"}, "--seed excludes --replay"},
      {{"--overtime", "accept"}, "--overtime requires --transcript"},
      {{"--replay", "b.replay", "--transcript", "--overtime", "accept"}, "--replay excludes --overtime"},
      // The page is made of a replay, and is not its transcript.
      {{"--html", "b.html"}, "--html requires --replay"},
      {{"--replay", "b.replay", "--html", "-", "--transcript"}, "--transcript excludes --html"},
      {{"--replay", "b.replay", "--html", ""}, "--html: needs a file, or - for standard output"},
      {{"--bout", "3"}, "unknown option '--bout'"},
      {{"-x"}, "unknown option '-x'"},
      {{"--"}, "unknown option '--'"},
      {{"--help", "extra"}, "unexpected argument 'extra'"},
      {{"--HELP"}, "unknown option '--HELP'"},
      {{"--version=2"}, "version was given a disallowed flag override"},
  };
  for (const Case& c : cases) {
    // Only the error is compared; what the other fields hold after a refusal is not laid down
    // here.
    EXPECT_EQ(ReadPluginCommandLine(c.args).error, c.error) << c.args[0];
  }
}

TEST(PluginCommandLine, HelpSaysHowTheHostStartsItAndWhatItTouches) {
  const std::string help = PluginHelpText();
  for (const char* text : {"Usage: pugnora", "without arguments", "card.cnf", "../data/", "plugin.res", "plugin.win",
                           "plugin.inj", "plugin.fin", "pugnora.replay", "pugnora.txt", "fast mode", "overtime",
                           "--seed", "--transcript", "--overtime", "--replay", "--html", "--help", "--version", "Exit status"}) {
    // Each text need only occur somewhere, so the help can be reworded or reordered as long as
    // these words stay.
    EXPECT_NE(help.find(text), std::string::npos) << text;
  }
}

TEST(VersionLine, NameAndDottedVersion) {
  // regex_match must cover the whole line: pugnora 1.2.3 passes, while pugnora 1.2 or a line with
  // a newline at its end fails.
  EXPECT_TRUE(std::regex_match(VersionLine("pugnora"), std::regex(R"(pugnora [0-9]+\.[0-9]+\.[0-9]+)")))
      << VersionLine("pugnora");
}

}  // namespace
}  // namespace pugnora
