/*
 * Shows the screen through `frames_` and takes keys from `keys_`. Each method shows the frame
 * first, so that the picture is current before a pause or a look for a key; a cause from showing
 * it goes to Fail.
 */
#include "driver/dos_screen_platform.h"

#include <chrono>
#include <thread>

#include "platform/pause_steps.h"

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
  std::this_thread::sleep_for(std::chrono::microseconds(PauseMicroseconds(steps)));
}

std::string DosScreenPlatform::PollKeyboard() {
  ShowFrame();
  return keys_.Next();
}

std::string DosScreenPlatform::WaitForKeyboard() {
  ShowFrame();
  tell_("waits for a key in ZEB's window");
  // An empty key means none has come yet, so the loop looks again after each short sleep.
  std::string key;
  while ((key = keys_.Next()).empty()) std::this_thread::sleep_for(kKeyLook);
  tell_("fights in ZEB's window");
  return key;
}

}  // namespace pugnora
