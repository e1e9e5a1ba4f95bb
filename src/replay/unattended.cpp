/*
 * Answers the polls and waits of a bout nobody watches: the screen goes to the optional `view`
 * first, then a poll gets no key and a wait gets UnattendedKey's.
 */
#include "replay/unattended.h"

namespace pugnora {

std::string UnattendedKey(const Bout& b, bool acceptOvertime) {
  if (acceptOvertime && b.overtimeOffered == 1) return "o";
  return " ";
}

void UnattendedFilePlatform::ShowView() {
  if (!view) return;
  if (const std::string cause = view(screen); !cause.empty()) Fail(cause);
}

std::string UnattendedFilePlatform::PollKeyboard() {
  ShowView();
  return {};
}

std::string UnattendedFilePlatform::WaitForKeyboard() {
  ShowView();
  return UnattendedKey(bout_, acceptOvertime_);
}

}  // namespace pugnora
