#include <gtest/gtest.h>

#include <regex>

#include "driver/plugin_command_line.h"

namespace pugnora {
namespace {

TEST(PluginCommandLine, WithoutArgumentsItFightsTheBout) {
  const PluginCommandLine c = ReadPluginCommandLine({});
  EXPECT_EQ(c.error, "");
  EXPECT_FALSE(c.flags.help);
  EXPECT_FALSE(c.flags.version);
}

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

TEST(PluginCommandLine, AnyOtherArgumentIsNamed) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {{"card.cnf"}, "unexpected argument 'card.cnf'"},
      {{"-"}, "unexpected argument '-'"},
      {{"--seed", "3"}, "unknown option '--seed'"},
      {{"-x"}, "unknown option '-x'"},
      {{"--"}, "unknown option '--'"},
      {{"--help", "extra"}, "unexpected argument 'extra'"},
      {{"--HELP"}, "unknown option '--HELP'"},
      {{"--version=2"}, "version was given a disallowed flag override"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadPluginCommandLine(c.args).error, c.error) << c.args[0];
  }
}

TEST(PluginCommandLine, HelpSaysHowTheHostStartsItAndWhatItTouches) {
  const std::string help = PluginHelpText();
  for (const char* text : {"Usage: pugnora", "without arguments", "card.cnf", "../data/", "plugin.res", "plugin.win",
                           "plugin.inj", "plugin.fin", "fast mode", "overtime", "--help", "--version", "Exit status"}) {
    EXPECT_NE(help.find(text), std::string::npos) << text;
  }
}

TEST(VersionLine, NameAndDottedVersion) {
  EXPECT_TRUE(std::regex_match(VersionLine("pugnora"), std::regex(R"(pugnora [0-9]+\.[0-9]+\.[0-9]+)")))
      << VersionLine("pugnora");
}

}  // namespace
}  // namespace pugnora
