#include "os/held_file.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>

#include "os/whole_file.h"
#include "windows/system_text.h"

namespace pugnora {

// Opened for reading and shared with nobody but a remover: every other
// opener is refused (a sharing violation) until the handle closes, which
// the system does however the process ends, and the holder itself may
// remove the file while it holds it.
HeldFile::Taken HeldFile::Take(const std::string& path, const std::string& name, std::string& cause) {
  LetGo();
  HANDLE handle = CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    if (error == ERROR_SHARING_VIOLATION) return Taken::HeldElsewhere;
    cause = FailureText(name, ErrnoOf(error));
    return Taken::Failed;
  }
  FILE_ATTRIBUTE_TAG_INFO info{};
  if (AttributesOf(handle, info) && IsLink(info)) {
    CloseHandle(handle);
    cause = name + ": " + kLinkNotFollowed;
    return Taken::Failed;
  }
  fd_ = DescriptorOf(handle, O_RDONLY | O_BINARY);
  if (fd_ < 0) {
    cause = FailureText(name, errno);
    return Taken::Failed;
  }
  name_ = name;
  return Taken::Held;
}

void HeldFile::LetGo() {
  if (fd_ >= 0) _close(fd_);
  fd_ = -1;
}

}  // namespace pugnora
