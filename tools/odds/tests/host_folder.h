#pragma once
// A match card and host data folder on disk, built with the plugin tests'
// host fixture and removed again when the test is done.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "headless_platform.h"
#include "host_fixture.h"

namespace pugnora::odds::testing {

using pugnora::testing::Card;
using pugnora::testing::CardFighter;
using pugnora::testing::HostData;

class HostFolder {
 public:
  explicit HostFolder(const Card& card = {}, const HostData& data = {}) {
    std::string pattern = (std::filesystem::temp_directory_path() / "pugnora-odds-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder");
    root_ = pattern;
    std::filesystem::create_directory(root_ / "plugin");
    std::filesystem::create_directory(root_ / "data");
    pugnora::testing::TestPlatform files;
    pugnora::testing::InstallMatch(files, card, data);
    WriteAll(root_ / "data", files.dataFiles);
    WriteAll(root_ / "plugin", files.pluginFiles);
  }
  ~HostFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  HostFolder(const HostFolder&) = delete;
  HostFolder& operator=(const HostFolder&) = delete;

  std::string CardPath() const { return (root_ / "plugin" / "card.cnf").string(); }
  std::string DataDir() const { return (root_ / "data").string(); }
  std::filesystem::path Root() const { return root_; }
  HostFolders Folders() const { return {CardPath(), DataDir()}; }

 private:
  static void WriteAll(const std::filesystem::path& dir, const std::map<std::string, std::string>& files) {
    for (const auto& [name, bytes] : files) std::ofstream(dir / name, std::ios::binary) << bytes;
  }

  std::filesystem::path root_;
};

// A fighter whose repertoire is all generic moves of value 10, with the
// given style bits and ratings.
inline CardFighter GenericFighter(const std::string& name, const std::string& style = "0",
                                  const std::string& endurance = "0") {
  CardFighter f;
  f.name = name;
  f.moves = {"0"};
  f.style = style;
  f.endurance = endurance;
  return f;
}

}  // namespace pugnora::odds::testing
