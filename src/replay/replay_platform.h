#pragma once
// The platform of a bout fought again from its replay: draws from the
// recorded seed, the recorded key at each recorded poll and nothing at the
// others, the recorded key at each wait; nothing is read and no file is
// written, though the lines of the files written in steps are kept.
//
// A person may watch it (a subclass gives the viewer's keyboard and pauses):
// at each wait the viewer's key moves the bout on, "f" from the viewer runs
// the rest without pauses or waits but the bout's last, and "q" or Escape
// leaves at once. Without a viewer the replay runs straight through.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/bout_log.h"
#include "platform/platform.h"
#include "util/random_source.h"

namespace pugnora {

// The status of a replay that is damaged, or turns out not to be of the
// bout fought from it; a bad command line ends the same way.
inline constexpr int kExitBadReplay = 2;

class ReplayPlatform : public ResultlessPlatform {
 public:
  ReplayPlatform(const BoutLog& recorded, std::uint64_t seed);

  void Pause(float steps) override;
  float RandomFraction() override { return random_.Fraction(); }
  FileRead ReadFile(FileArea, std::string_view) override { return std::nullopt; }

  // Empty when the bout made exactly the recorded polls and waits, and so
  // took every recorded key; otherwise why it is not the recorded bout.
  std::string Mismatch() const;

  // The first line of plugin.res since it was last created: the bout's
  // result as the host reads it, though nothing is written; empty before
  // the bout has one.
  const std::string& ResultSentence() const { return resultSentence_; }

  void CreateResultFile(std::string_view name) override;
  void WriteResultLine(std::string_view name, std::string_view line) override;

 protected:
  std::string PollKeyboard() override;
  std::string WaitForKeyboard() override;

  // The viewer's keyboard and pauses; by default there is nobody.
  virtual std::string ViewerPoll() { return {}; }
  virtual std::string ViewerWait() { return {}; }
  virtual void ViewerPause(float) {}

 private:
  void Heed(const std::string& viewerKey);
  [[noreturn]] void StopPast(const char* what, std::uint64_t recorded) const;

  std::vector<KeyTaken> pollKeys_;
  std::vector<KeyTaken> waitKeys_;
  std::size_t nextPollKey_ = 0;
  std::size_t nextWaitKey_ = 0;
  std::uint64_t recordedPolls_;
  std::uint64_t recordedWaits_;
  RandomGenerator random_;
  bool fastPace_ = false;
  std::string resultSentence_;
  bool resultStarted_ = false;
};

}  // namespace pugnora
