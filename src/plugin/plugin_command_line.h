#pragma once
// The plugin's command line. The host starts the plugin without arguments,
// which fights the bout; the options are for a person at the shell.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/command_line.h"

namespace pugnora {

struct PluginCommandLine {
  StandardFlags flags;
  std::optional<std::uint64_t> seed;  // --seed S; without it the clock gives one
  std::string replayPath;             // --replay FILE: shows that bout again
  bool transcript = false;            // --transcript: no terminal, the bout as text
  std::string pagePath;               // --html PAGE, with --replay: the bout as a web page ("-": stdout)
  bool acceptOvertime = false;        // --overtime accept, with --transcript
  // --bridge [FOLDER]: fights the bouts the host asks for there ("" for the
  // current folder)
  std::optional<std::string> bridgeFolder;
  bool dosScreen = false;             // --dos-screen, with --bridge: the bouts shown in ZEB's window
  // --history [FOLDER]: lists the bouts kept in the plugin folder FOLDER
  // ("" for the current one)
  std::optional<std::string> historyFolder;
  std::string error;                  // one line saying what is wrong; empty when all is well
};

// Reads `args` (without the program's name). It reads no file and does not
// touch the terminal.
PluginCommandLine ReadPluginCommandLine(const std::vector<std::string>& args);

// The seed of a bout fought now: --seed S, else one from the clock.
std::uint64_t BoutSeed(const PluginCommandLine& c);

// The text of --help.
std::string PluginHelpText();

}  // namespace pugnora
