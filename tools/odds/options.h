#pragma once
// The command line of pugnora-odds.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "headless_platform.h"
#include "sweep.h"
#include "what_if.h"

namespace pugnora::odds {

struct Options {
  HostFolders folders;
  std::uint64_t bouts = 10000;
  std::uint64_t firstBout = 1;  // bouts firstBout to firstBout + bouts - 1 are fought
  std::uint64_t seed = 0;
  bool seedGiven = false;  // else the seed comes from the clock
  unsigned threads = 0;    // 0: one per core
  bool acceptOvertime = false;
  bool json = false;
  WhatIf whatIf;
  std::optional<Sweep> sweep;
  std::vector<std::string> mergeFiles;  // given: merge these instead of fighting
  std::optional<std::uint64_t> bout;    // given: fight only this bout of the run and tell it
  std::string replayPath;               // given: write that bout's replay here
  std::string pagePath;                 // given: write that bout's web page here ("-": stdout), not its transcript
  StandardFlags flags;  // --help, --version
};

struct ParsedOptions {
  Options options;
  std::string error;  // one line saying what is wrong; empty when all is well
};

// Options are "--name value" or "--name=value"; a later one overrides an
// earlier one, but every value given must be good. `args` excludes the
// program's name.
ParsedOptions ParseOptions(const std::vector<std::string>& args);

// The text of --help.
std::string HelpText();

}  // namespace pugnora::odds
