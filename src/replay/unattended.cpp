#include "replay/unattended.h"

namespace pugnora {

std::string UnattendedKey(const Bout& b, bool acceptOvertime) {
  if (acceptOvertime && b.overtimeOffered == 1) return "o";
  return " ";
}

void UnattendedPlatform::ShowView() {
  if (!view) return;
  if (const std::string cause = view(screen); !cause.empty()) Fail(cause);
}

std::string UnattendedPlatform::PollKeyboard() {
  ShowView();
  return {};
}

std::string UnattendedPlatform::WaitForKeyboard() {
  ShowView();
  return UnattendedKey(bout_, acceptOvertime_);
}

FileRead UnattendedPlatform::ReadFile(FileArea area, std::string_view name) {
  if (!useFiles_) return std::nullopt;
  return FilePlatform::ReadFile(area, name);
}

void UnattendedPlatform::LockFolder() {
  if (useFiles_) FilePlatform::LockFolder();
}

void UnattendedPlatform::RemoveEarlierResult(std::string_view name) {
  if (useFiles_) FilePlatform::RemoveEarlierResult(name);
}

void UnattendedPlatform::WriteResultText(std::string_view name, std::string_view text) {
  if (useFiles_) FilePlatform::WriteResultText(name, text);
}

void UnattendedPlatform::CreateResultFile(std::string_view name) {
  if (useFiles_) FilePlatform::CreateResultFile(name);
}

void UnattendedPlatform::WriteResultLine(std::string_view name, std::string_view line) {
  if (useFiles_) FilePlatform::WriteResultLine(name, line);
}

}  // namespace pugnora
