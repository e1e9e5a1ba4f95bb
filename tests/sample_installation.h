#pragma once
// The sample host installation under examples/, its data folder and its
// plugin folder with the sample card, read into a test platform's files.
#include <filesystem>
#include <map>
#include <string>

#include "host_on_disk.h"
#include "test_platform.h"

namespace pugnora::testing {

inline void LoadFolder(std::map<std::string, std::string>& files, const std::filesystem::path& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    files[entry.path().filename().string()] = ReadBytes(entry.path());
  }
}

inline void InstallSample(TestPlatform& p) {
  LoadFolder(p.dataFiles, std::filesystem::path(PUGNORA_EXAMPLES_DIR) / "data");
  LoadFolder(p.pluginFiles, std::filesystem::path(PUGNORA_EXAMPLES_DIR) / "plugin");
}

}  // namespace pugnora::testing
