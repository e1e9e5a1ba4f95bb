#pragma once
// Running pugnora-card on a host installation on disk (the plugin tests'
// HostFolder) or on the sample one: its output, errors and status.
#include <sstream>
#include <string>
#include <vector>

#include "card_tool.h"
#include "host_on_disk.h"

namespace pugnora::card::testing {

using pugnora::testing::Card;
using pugnora::testing::CardFighter;
using pugnora::testing::CardLines;
using pugnora::testing::CrLfLines;
using pugnora::testing::HostData;
using pugnora::testing::HostFolder;
using pugnora::testing::ReadBytes;
using pugnora::testing::WriteBytes;

// The sample installation under examples/.
inline std::string ExamplesCard() { return std::string(PUGNORA_EXAMPLES_DIR) + "/plugin/card.cnf"; }
inline std::string ExamplesData() { return std::string(PUGNORA_EXAMPLES_DIR) + "/data"; }

struct ToolRun {
  int status = 0;
  std::string out;
  std::string err;
};

// `utf8`: the host's texts are shown for a UTF-8 terminal.
inline ToolRun RunTool(const std::vector<std::string>& args, const std::string& input = {}, bool utf8 = true) {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const int status = RunCardTool(args, in, out, err, utf8);
  return {status, out.str(), err.str()};
}

inline ToolRun Show(const HostFolder& folder, bool json = true) {
  std::vector<std::string> args = {"show", "--card", folder.CardPath(), "--data", folder.DataDir()};
  if (json) args.push_back("--json");
  return RunTool(args);
}

// make on `json` from standard input, the card to standard output.
inline ToolRun Make(const HostFolder& folder, const std::string& json) {
  return RunTool({"make", "-", "--data", folder.DataDir(), "-o", "-"}, json);
}

// Card line `number` (from 1) of `bytes`.
inline std::string CardLineText(const std::string& bytes, int number) {
  std::size_t start = 0;
  for (int n = 1; n < number; ++n) start = bytes.find("\r\n", start) + 2;
  return bytes.substr(start, bytes.find("\r\n", start) - start);
}

// `lines` of a card with line `number` (from 1) replaced by `text`.
inline std::vector<std::string> WithLine(std::vector<std::string> lines, int number, const std::string& text) {
  lines.at(static_cast<std::size_t>(number - 1)) = text;
  return lines;
}

}  // namespace pugnora::card::testing
