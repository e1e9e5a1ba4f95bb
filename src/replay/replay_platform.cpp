/*
 * Answers a bout's polls and waits with the keys of its log, so that with the recorded seed the
 * bout can take the same course. The keys are parted by kind at construction and matched to the
 * platform's running counts; the viewer's own keys only set the pace or leave. More polls or waits
 * than recorded stop the bout at once, and Mismatch, asked after the bout, catches fewer.
 */
#include "replay/replay_platform.h"

#include "results/results.h"

namespace pugnora {

namespace {

// The recorded key of poll or wait `number`, if there is one.
std::string TakeRecorded(const std::vector<KeyTaken>& keys, std::size_t& next, std::uint64_t number) {
  // One cursor for a kind is enough because the numbers rise within it: with keys at 37 and 40,
  // poll 38 finds 40 next and gets nothing.
  if (next < keys.size() && keys[next].number == number) return keys[next++].key;
  return {};
}

}  // namespace

ReplayPlatform::ReplayPlatform(const BoutLog& recorded, std::uint64_t seed)
    : recordedPolls_(recorded.polls), recordedWaits_(recorded.waits), random_(seed) {
  generator = &random_;
  for (const KeyTaken& key : recorded.keys) (key.point == KeyPoint::Poll ? pollKeys_ : waitKeys_).push_back(key);
}

void ReplayPlatform::Pause(float steps) {
  if (!fastPace_) ViewerPause(steps);
}

std::string ReplayPlatform::PollKeyboard() {
  if (Polls() > recordedPolls_) StopPast("polls", recordedPolls_);
  Heed(ViewerPoll());
  return TakeRecorded(pollKeys_, nextPollKey_, Polls());
}

// At fast pace only the bout's last wait waits for the viewer, so that the
// result stays on the screen; the others still hear a "q".
std::string ReplayPlatform::WaitForKeyboard() {
  if (Waits() > recordedWaits_) StopPast("waits", recordedWaits_);
  const bool last = Waits() == recordedWaits_;
  // The choice is made before Heed runs, so an "f" pressed at this wait speeds up only what
  // follows.
  Heed(fastPace_ && !last ? ViewerPoll() : ViewerWait());
  return TakeRecorded(waitKeys_, nextWaitKey_, Waits());
}

void ReplayPlatform::Heed(const std::string& viewerKey) {
  // FightReplay takes status 0 for the viewer's leaving and not for a failure.
  if (viewerKey == "q" || viewerKey == "\x1b") throw ProgramEnd{0, ""};
  if (viewerKey == "f") fastPace_ = true;
}

void ReplayPlatform::StopPast(const char* what, std::uint64_t recorded) const {
  throw ProgramEnd{kExitBadReplay, std::string("the bout makes more ") + what + " than the " +
                                         std::to_string(recorded) + " recorded: the replay is not of this bout"};
}

void ReplayPlatform::CreateResultFile(std::string_view name) {
  if (name != kResultFile) return;
  resultSentence_.clear();
  resultStarted_ = false;
}

void ReplayPlatform::WriteResultLine(std::string_view name, std::string_view line) {
  if (name != kResultFile || resultStarted_) return;
  resultSentence_ = line;
  resultStarted_ = true;
}

std::string ReplayPlatform::Mismatch() const {
  if (Polls() == recordedPolls_ && Waits() == recordedWaits_) return {};
  return "the bout ended after " + std::to_string(Polls()) + " polls and " + std::to_string(Waits()) +
         " waits, the replay recorded " + std::to_string(recordedPolls_) + " and " + std::to_string(recordedWaits_) +
         ": the replay is not of this bout";
}

}  // namespace pugnora
