/*
 * Puts the fixture's in-memory files on disk, for code that needs real paths. HostFolder lets
 * InstallMatch fill a TestPlatform, then copies its data files into `data` and its plugin files
 * into `plugin` under a fresh temporary folder. The folder lives as long as the object, so paths
 * taken from it must not outlast it.
 */
#pragma once
// A host installation on disk: a plugin folder holding a match card beside
// the host's data folder, built with the host fixture and removed again
// when the test is done.
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "host_fixture.h"
#include "os/host_folders.h"

namespace pugnora::testing {

inline std::string ReadBytes(const std::filesystem::path& path) {
  // Binary mode keeps each CR LF as stored; a file that cannot be opened reads as an empty string.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The names of the entries of `folder`, sorted.
inline std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class HostFolder {
 public:
  explicit HostFolder(const Card& card = {}, const HostData& data = {}) {
    std::string pattern = (std::filesystem::temp_directory_path() / "pugnora-host-XXXXXX").string();
    // mkdtemp writes the final name over the XXXXXX, so it needs a writable string.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder");
    root_ = pattern;
    std::filesystem::create_directory(Plugin());
    std::filesystem::create_directory(root_ / "data");
    TestPlatform files;
    InstallMatch(files, card, data);
    for (const auto& [name, bytes] : files.dataFiles) WriteBytes(root_ / "data" / name, bytes);
    for (const auto& [name, bytes] : files.pluginFiles) WriteBytes(Plugin() / name, bytes);
  }
  ~HostFolder() {
    // With an error_code a failed removal is not thrown; an exception leaving a destructor would
    // end the test program.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  // A copy would share root_, and the first one destroyed would delete the folder under the other.
  HostFolder(const HostFolder&) = delete;
  HostFolder& operator=(const HostFolder&) = delete;

  void SetCard(const Card& card) { SetCardBytes(CrLfLines(CardLines(card))); }
  void SetCardBytes(const std::string& bytes) { WriteBytes(CardPath(), bytes); }
  std::string CardBytes() const { return ReadBytes(CardPath()); }

  std::string CardPath() const { return (Plugin() / "card.cnf").string(); }
  std::string DataDir() const { return (root_ / "data").string(); }
  std::filesystem::path Plugin() const { return root_ / "plugin"; }
  std::filesystem::path Root() const { return root_; }
  HostFolders Folders() const { return {CardPath(), DataDir()}; }

 private:
  std::filesystem::path root_;
};

}  // namespace pugnora::testing
