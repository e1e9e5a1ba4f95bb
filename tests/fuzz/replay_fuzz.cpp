// Arbitrary bytes as a replay: reading, checking, rebuilding and fighting it
// again must end in a refusal, a failure through the failure path or the
// bout's end, never crash, hang or touch memory it does not own.
//
// Each input is read twice: as it is, which meets the line and checksum
// checks, and with a checksum of its own as its last line, so that the
// records behind the checksum are reached too.
#include <xxhash.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "fuzz_platform.h"
#include "replay/replay_file.h"
#include "replay/replay_run.h"

namespace pugnora {
namespace {

// A replay may record a bout of any length; a bout fought from it is cut
// off, as by a viewer leaving, after this many polls and waits.
constexpr int kBudget = 20000;

class BudgetPlatform : public ReplayPlatform {
 public:
  using ReplayPlatform::ReplayPlatform;

 protected:
  std::string ViewerPoll() override { return Step(); }
  std::string ViewerWait() override { return Step(); }

 private:
  std::string Step() { return ++steps_ > kBudget ? "q" : ""; }
  int steps_ = 0;
};

void FightFromText(std::string_view text) {
  Replay replay;
  if (ReadReplay(text, replay)) return;
  BudgetPlatform platform(replay.keys, replay.seed);
  Bout b;
  b.platform = &platform;
  try {
    RebuildLoadedMatch(b, replay);
  } catch (const ProgramEnd& end) {
    fuzz::ExpectFailure(end);
    return;
  }
  std::string message;
  if (FightReplay(b, platform, "fuzz", message) != 0 && message.empty()) __builtin_trap();
}

// `input` without a last "check" line, its lines ended, and a checksum of
// them as its new last line.
std::string Rechecked(std::string_view input) {
  std::string text(input);
  const std::size_t lastLine = text.rfind('\n', text.size() >= 2 ? text.size() - 2 : 0);
  const std::size_t start = lastLine == std::string::npos ? 0 : lastLine + 1;
  if (std::string_view(text).substr(start).starts_with("check ")) text.resize(start);
  if (!text.empty() && text.back() != '\n') text += '\n';
  char check[32];
  std::snprintf(check, sizeof check, "check %016llx\n",
                static_cast<unsigned long long>(XXH3_64bits(text.data(), text.size())));
  return text + check;
}

}  // namespace
}  // namespace pugnora

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  pugnora::FightFromText(input);
  pugnora::FightFromText(pugnora::Rechecked(input));
  return 0;
}
