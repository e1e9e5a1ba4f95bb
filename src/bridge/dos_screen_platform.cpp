/*
 * Runs a bout whose screen and keys are at the other end of the exchange files. Pauses, polls and
 * waits send the changed screen first, then let the watch look, so that a bout nobody waits for
 * can end there.
 */
#include "bridge/dos_screen_platform.h"

#include <chrono>
#include <thread>

#include "platform/pause_length.h"

namespace pugnora {

namespace {

// pugnora.com sends keys once a BIOS tick, about every 55 ms.
constexpr auto kKeyLook = std::chrono::milliseconds(5);

}  // namespace

void DosScreenPlatform::ShowFrame() {
  if (const std::string cause = frames_.Show(screen); !cause.empty()) Fail(cause);
}

void DosScreenPlatform::Pause(float steps) {
  ShowFrame();
  WatchedPause(watch_, PauseMicroseconds(steps),
               [](long microseconds) { std::this_thread::sleep_for(std::chrono::microseconds(microseconds)); });
}

std::string DosScreenPlatform::NextKey() {
  std::string cause;
  std::string key = keys_.Next(cause);
  if (!cause.empty()) Fail(cause);
  return key;
}

std::string DosScreenPlatform::PollKeyboard() {
  ShowFrame();
  watch_.Look();
  return NextKey();
}

std::string DosScreenPlatform::WaitForKeyboard() {
  // Sent before the wait, because the loop below only polls keys and never draws.
  ShowFrame();
  tell_("waits for a key there");
  std::string key = WatchedWait(watch_, [this] { return NextKey(); }, [] { std::this_thread::sleep_for(kKeyLook); });
  // Reached only when a key came: a look that throws ProgramEnd skips it.
  tell_("goes on");
  return key;
}

}  // namespace pugnora
