#pragma once
// A platform for the benchmarks: files in memory, a screen that draws only
// when asked to, and nothing else.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace pugnora {

// Files in memory; everything else a load does not need does nothing.
class BenchPlatform : public ResultlessPlatform {
 public:
  explicit BenchPlatform(bool drawing = false) : ResultlessPlatform(drawing) {}
  std::map<std::string, std::string, std::less<>> dataFiles;
  std::map<std::string, std::string, std::less<>> pluginFiles;

  std::string PollKeyboard() override { return "o"; }
  std::string WaitForKeyboard() override { return "o"; }
  void Pause(float) override {}
  float RandomFraction() override { return 0.5f; }
  FileRead ReadFile(FileArea area, std::string_view name) override {
    auto& files = area == FileArea::HostData ? dataFiles : pluginFiles;
    auto it = files.find(name);
    if (it == files.end()) return std::nullopt;
    return it->second;
  }
};

}  // namespace pugnora
