#include "platform/platform.h"

#include <utility>

namespace pugnora {

void Platform::AttachLog(BoutLog* log) {
  log_ = log;
  pollsAskKeyboard_ = keysBetweenWaits_ || log != nullptr;
  polls_ = 0;
  waits_ = 0;
}

void Platform::AskKeyboard(std::string& key) {
  key = PollKeyboard();
  if (log_ != nullptr) log_->Took(KeyPoint::Poll, polls_, key);
}

void Platform::InstallFailureHandler(FailureHandler handler) {
  failureHandler_ = std::move(handler);
}

// A failure inside the handler itself (the box cannot be shown) must not
// recurse: the second one ends the program straight away.
void Platform::Fail(const std::string& cause) {
  if (failureHandler_ && !failing_) {
    failing_ = true;
    failureHandler_(cause);
  }
  throw ProgramEnd{1, cause};
}

void Platform::WriteResultFile(std::string_view name, const std::vector<std::string>& fileLines) {
  std::string bytes;
  for (const std::string& line : fileLines) bytes.append(line).append("\r\n");
  WriteResultText(name, bytes);
}

}  // namespace pugnora
