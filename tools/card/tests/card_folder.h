#pragma once
// A host installation on disk for running pugnora-card on: a plugin folder
// with its card beside the host's data folder, built with the plugin tests'
// host fixture and removed when the test is done; and a run of the tool
// with its output, errors and status.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "card_tool.h"
#include "host_fixture.h"

namespace pugnora::card::testing {

using pugnora::testing::Card;
using pugnora::testing::CardFighter;
using pugnora::testing::CardLines;
using pugnora::testing::CrLfLines;
using pugnora::testing::HostData;

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

class CardFolder {
 public:
  explicit CardFolder(const HostData& data = {}) {
    std::string pattern = (std::filesystem::temp_directory_path() / "pugnora-card-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder");
    root_ = pattern;
    std::filesystem::create_directory(root_ / "plugin");
    std::filesystem::create_directory(root_ / "data");
    pugnora::testing::TestPlatform files;
    pugnora::testing::InstallHostData(files, data);
    for (const auto& [name, bytes] : files.dataFiles) WriteBytes(root_ / "data" / name, bytes);
    SetCard(Card{});
  }
  ~CardFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  CardFolder(const CardFolder&) = delete;
  CardFolder& operator=(const CardFolder&) = delete;

  void SetCard(const Card& card) { SetCardBytes(CrLfLines(CardLines(card))); }
  void SetCardBytes(const std::string& bytes) { WriteBytes(CardPath(), bytes); }
  std::string CardBytes() const { return ReadBytes(CardPath()); }

  std::string CardPath() const { return (root_ / "plugin" / "card.cnf").string(); }
  std::string DataDir() const { return (root_ / "data").string(); }
  std::filesystem::path Plugin() const { return root_ / "plugin"; }
  std::filesystem::path Root() const { return root_; }

 private:
  std::filesystem::path root_;
};

// The sample installation under examples/.
inline std::string ExamplesCard() { return std::string(PUGNORA_EXAMPLES_DIR) + "/plugin/card.cnf"; }
inline std::string ExamplesData() { return std::string(PUGNORA_EXAMPLES_DIR) + "/data"; }

struct ToolRun {
  int status = 0;
  std::string out;
  std::string err;
};

inline ToolRun RunTool(const std::vector<std::string>& args, const std::string& input = {}) {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const int status = RunCardTool(args, in, out, err);
  return {status, out.str(), err.str()};
}

inline ToolRun Show(const CardFolder& folder, bool json = true) {
  std::vector<std::string> args = {"show", "--card", folder.CardPath(), "--data", folder.DataDir()};
  if (json) args.push_back("--json");
  return RunTool(args);
}

// make on `json` from standard input, the card to standard output.
inline ToolRun Make(const CardFolder& folder, const std::string& json) {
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
