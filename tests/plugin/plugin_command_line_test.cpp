/*
 * Checks how a list of arguments becomes a PluginCommandLine: the fields it sets when it is
 * accepted, and the exact error text when it is refused. Most tests walk a table, give each row to
 * ReadPluginCommandLine and compare the outcome, with an empty error meaning success. The files
 * and folders named in the rows are not created, so a path is accepted here as text alone. Errors
 * are compared whole, so a change of wording, even in a message about a missing value, has to be
 * made here as well. The last two tests check the help text and the version line.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <regex>

#include "plugin/plugin_command_line.h"

namespace pugnora {
namespace {

// An empty command line is a valid one, not an error. The seed is an optional, so that no seed can
// be told from seed 0.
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
  struct Case {
    std::vector<std::string> args;
    // Covers both ends of the range: 0 is a seed like any other, and 18446744073709551615, the
    // largest 64-bit value, is still accepted. Leading zeros do no harm, as 007 gives 7.
    std::optional<std::uint64_t> seed;
    // Empty when no replay is named. A path with a space stays whole, since each argument arrives
    // already split.
    std::string replay;
    bool transcript;
    // False both for decline and for no --overtime. When the option is repeated the last one
    // counts: accept followed by decline gives false.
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
  for (const Case& c : cases) {
    const PluginCommandLine read = ReadPluginCommandLine(c.args);
    EXPECT_EQ(read.error, "") << c.args[0];
    EXPECT_EQ(read.seed, c.seed) << c.args[0];
    EXPECT_EQ(read.replayPath, c.replay) << c.args[0];
    EXPECT_EQ(read.transcript, c.transcript) << c.args[0];
    EXPECT_EQ(read.acceptOvertime, c.accept) << c.args[0];
  }
}

// The bridge's folder may be left out, before another option too; its
// bouts take the options of a run.
TEST(PluginCommandLine, TheBridgeAndItsFolder) {
  struct Case {
    std::vector<std::string> args;
    // An empty folder means --bridge was given without one. In the row where --transcript follows
    // directly, that argument is read as an option and not taken as the folder's name.
    const char* folder;
    bool transcript;
  } cases[] = {
      {{"--bridge"}, "", false},
      {{"--bridge", "zeb/pugnora"}, "zeb/pugnora", false},
      {{"--bridge=zeb/pugnora"}, "zeb/pugnora", false},
      {{"--bridge", "--transcript", "--seed", "1"}, "", true},
      {{"--bridge", "plugin", "--transcript", "--seed", "1", "--overtime", "accept"}, "plugin", true},
  };
  for (const Case& c : cases) {
    const PluginCommandLine read = ReadPluginCommandLine(c.args);
    EXPECT_EQ(read.error, "") << c.args.size();
    // The field is an optional, and an absent value equals no string, not even the empty one. The
    // check therefore also proves that the bridge was asked for.
    EXPECT_EQ(read.bridgeFolder, c.folder) << c.args.size();
    EXPECT_EQ(read.transcript, c.transcript) << c.args.size();
  }
  // Absent, not empty: this is how a caller tells a run without the bridge from a bridge whose
  // folder was left out.
  EXPECT_EQ(ReadPluginCommandLine({"--transcript"}).bridgeFolder, std::nullopt);
}

// Follows the bridge's pattern: empty for the option alone, the folder when one is given in either
// form, and absent when the option is not there.
TEST(PluginCommandLine, TheHistoryAndItsFolder) {
  EXPECT_EQ(ReadPluginCommandLine({"--history"}).historyFolder, "");
  EXPECT_EQ(ReadPluginCommandLine({"--history", "zeb/plugin"}).historyFolder, "zeb/plugin");
  EXPECT_EQ(ReadPluginCommandLine({"--history=zeb/plugin"}).historyFolder, "zeb/plugin");
  EXPECT_EQ(ReadPluginCommandLine({"--transcript"}).historyFolder, std::nullopt);
}

TEST(PluginCommandLine, APageOfAReplay) {
  // The dash is accepted as the value of --html, though on its own it is refused as an unexpected
  // argument. The page stands before --replay here, so the option it requires may come later.
  for (const char* page : {"-", "bout.html", "../a page.html"}) {
    const PluginCommandLine read = ReadPluginCommandLine({"--html", page, "--replay", "b.replay"});
    EXPECT_EQ(read.error, "") << page;
    EXPECT_EQ(read.pagePath, page);
    EXPECT_EQ(read.replayPath, "b.replay");
    EXPECT_FALSE(read.transcript);
  }
}

// When both flags are given both are set, in spite of --version coming first. The reader does not
// choose between them.
TEST(PluginCommandLine, TheFlags) {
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

// Whatever else the command line holds, as in most programs.
TEST(PluginCommandLine, HelpWinsOverEveryOtherArgument) {
  // Several rows would be refused without the help flag, for a bad seed, an unknown option, a pair
  // that excludes each other or a value given to --version. After --replay, --help is still the
  // flag and not the name of a file.
  const std::vector<std::string> cases[] = {
      {"--help", "extra"},
      {"--seed", "x", "--help"},
      {"-h", "--frobnicate"},
      {"--overtime", "accept", "-h"},
      {"--seed", "3", "--replay", "b.replay", "--help"},
      {"--replay", "--help"},
      {"--version=2", "--help"},
  };
  for (const std::vector<std::string>& args : cases) {
    const PluginCommandLine read = ReadPluginCommandLine(args);
    EXPECT_EQ(read.error, "") << args[0] << " " << args[1];
    EXPECT_TRUE(read.flags.help) << args[0] << " " << args[1];
  }
}

TEST(PluginCommandLine, AnyOtherArgumentIsNamed) {
  // Each row holds one refused command line. The option named first in an exclusion does not
  // follow the order typed: --history before --seed still gives "--seed excludes --history".
  struct Case {
    // Two rows bound what help and version can do. After a bare -- the --help is not honoured and
    // the -- itself is refused, and --version does not hide a bad seed as --help does.
    std::vector<std::string> args;
    // The seed one above the largest, 18446744073709551616, is refused and does not wrap round to
    // 0. A nearest option is offered for --sed, one letter short of --seed, and for --transcrpit
    // with two letters swapped, but --bout is near none and gets no suggestion.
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
      {{"--bridge", "zeb/pugnora", "--replay", "b.replay"}, "--replay excludes --bridge"},
      {{"--bridge", "a", "b"}, "unexpected argument 'b'"},
      // The page is made of a replay, and is not its transcript.
      {{"--html", "b.html"}, "--html requires --replay"},
      {{"--replay", "b.replay", "--html", "-", "--transcript"}, "--transcript excludes --html"},
      {{"--replay", "b.replay", "--html", ""}, "--html: needs a file, or - for standard output"},
      // The list of the kept bouts is a mode of its own.
      {{"--history", "--seed", "3"}, "--seed excludes --history"},
      {{"--replay", "b.replay", "--history"}, "--replay excludes --history"},
      {{"--history", "--transcript"}, "--transcript excludes --history"},
      {{"--bridge", "--history"}, "--bridge excludes --history"},
      {{"--history", "a", "b"}, "unexpected argument 'b'"},
      {{"--bout", "3"}, "unknown option '--bout'"},
      // A misspelt option gets the nearest one, when it is near enough.
      {{"--sed", "3"}, "unknown option '--sed'; did you mean '--seed'?"},
      {{"--transcrpit"}, "unknown option '--transcrpit'; did you mean '--transcript'?"},
      {{"--replay=x", "--overtmie", "accept"}, "unknown option '--overtmie'; did you mean '--overtime'?"},
      {{"-x"}, "unknown option '-x'"},
      {{"--"}, "unknown option '--'"},
      {{"--", "--help"}, "unknown option '--'"},
      {{"--version", "--seed", "x"}, "--seed: takes a whole number from 0 to 18446744073709551615, not 'x'"},
      {{"--HELP"}, "unknown option '--HELP'"},
      {{"--version=2"}, "version was given a disallowed flag override"},
  };
  for (const Case& c : cases) {
    // Only the error is compared, so these rows promise nothing about the other fields of a
    // refused command line.
    EXPECT_EQ(ReadPluginCommandLine(c.args).error, c.error) << c.args[0];
  }
}

TEST(PluginCommandLine, HelpSaysHowTheHostStartsItAndWhatItTouches) {
  const std::string help = PluginHelpText();
  // Each text may stand anywhere in the help, so its order and layout can change freely as long as
  // these words remain.
  for (const char* text : {"Usage: pugnora", "without arguments", "card.cnf", "../data/", "plugin.res", "plugin.win",
                           "plugin.inj", "plugin.fin", "pugnora.replay", "pugnora.txt", "fast mode", "overtime",
                           "--seed", "--transcript", "--overtime", "--replay", "--html", "--history", "history/",
                           "PUGNORA_HISTORY", "--help", "--version", "Exit status"}) {
    EXPECT_NE(help.find(text), std::string::npos) << text;
  }
}

TEST(VersionLine, NameAndDottedVersion) {
  // The pattern has to match the whole line: the name, one space and three numbers with dots
  // between. A line such as "pugnora 1.2", or one with a line break at its end, would fail.
  EXPECT_TRUE(std::regex_match(VersionLine("pugnora"), std::regex(R"(pugnora [0-9]+\.[0-9]+\.[0-9]+)")))
      << VersionLine("pugnora");
}

}  // namespace
}  // namespace pugnora
