#pragma once
// Files of a real run: the plugin's folder and the host's data folder
// beside it, found the way a DOS host left them.
#include <cstdio>
#include <map>
#include <optional>
#include <string>

#include "platform/platform.h"

namespace pugnora {

// Finds `name` in `folder` (empty, or ending in '/'): as given, else by a
// case-insensitive match (host folders copied from DOS often hold
// upper-case names). Empty when absent.
std::string FindFileIgnoringCase(const std::string& folder, const std::string& name);
// The whole content of the file at `path`, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

// Reads and writes files relative to the plugin's folder (the current one).
class FilePlatform : public Platform {
 public:
  explicit FilePlatform(bool drawing = true) : Platform(drawing) {}
  ~FilePlatform() override;

  std::optional<std::string> ReadFile(FileArea area, std::string_view name) override;
  void CreateResultFile(std::string_view name) override;
  void WriteResultLine(std::string_view name, std::string_view line) override;

 private:
  std::map<std::string, std::FILE*, std::less<>> resultFiles_;
};

}  // namespace pugnora
