#pragma once
// The odds tool run on a command line in the test's own process, and what
// it printed.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "host_folder.h"
#include "odds_tool.h"

namespace pugnora::odds::testing {

struct ToolRun {
  int status;
  std::string out;
  std::string err;
};

inline ToolRun RunTool(const std::vector<std::string>& args, const Console& console = {}) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = RunOddsTool(args, out, err, console);
  return {status, out.str(), err.str()};
}

// The card and data options of `folder`, followed by `more`.
inline std::vector<std::string> On(const HostFolder& folder, std::vector<std::string> more) {
  std::vector<std::string> args = {"--card", folder.CardPath(), "--data", folder.DataDir()};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// One line on standard error, nothing on standard output.
inline void ExpectOneErrorLine(const ToolRun& run, int status, const std::string& start) {
  EXPECT_EQ(run.status, status);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err.rfind(start, 0), 0u) << run.err;
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
}

// A run's JSON object without what depends on the machine and the time.
inline nlohmann::json Counts(nlohmann::json run) {
  run.erase("seconds");
  run.erase("boutsPerSecond");
  return run;
}

// The JSON the tool printed for `args`, which must succeed.
inline nlohmann::json JsonOf(const std::vector<std::string>& args) {
  const ToolRun run = RunTool(args);
  EXPECT_EQ(run.status, kExitOk) << run.err;
  return nlohmann::json::parse(run.out);
}

struct Command {
  int status = -1;
  std::string out;
};

// A shell command's standard output and exit status.
inline Command RunCommand(const std::string& command) {
  Command c;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return c;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) c.out.append(buffer, n);
  const int status = pclose(pipe);
  c.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return c;
}

}  // namespace pugnora::odds::testing
