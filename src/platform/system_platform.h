#pragma once
// The platform of a real run: the terminal, the files of the plugin's folder
// and of ../data/, a generator seeded from the time of day.
#include <cstdio>
#include <map>
#include <string>

#include "platform/platform.h"
#include "platform/random_source.h"
#include "platform/terminal.h"

namespace pugnora {

// Finds `name` in `folder`: as given, else by a case-insensitive match (host
// folders copied from DOS often hold upper-case names). Empty when absent.
std::string FindFileIgnoringCase(const std::string& folder, const std::string& name);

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

class SystemPlatform : public FilePlatform {
 public:
  SystemPlatform(Terminal& terminal, std::uint64_t seed) : terminal_(terminal), random_(seed) {}

  std::string PollKey() override { return terminal_.PollKey(screen); }
  std::string WaitKey() override { return terminal_.WaitKey(screen); }
  void Pause(float steps) override;
  float RandomFraction() override { return random_.Fraction(); }

 private:
  Terminal& terminal_;
  RandomGenerator random_;
};

// One pause step; the referee's 40000-step pause between two numbers of the
// count takes a second.
inline constexpr long kPauseStepMicroseconds = 25;

}  // namespace pugnora
