#pragma once
// The platform of a real run: the terminal, the files of the plugin's folder
// and of ../data/, a generator seeded from the time of day.
#include <cstdint>
#include <string>

#include "platform/file_platform.h"
#include "platform/random_source.h"
#include "platform/terminal.h"

namespace pugnora {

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
