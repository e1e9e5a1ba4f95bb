#include "os/folder_lock.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdlib>
#include <string>

#include "os/pending_temporary.h"
#include "windows/system_text.h"

namespace pugnora {

namespace {

// Windows locks files, not folders: the lock is this file in the folder,
// held open by the run that has it, readable by others but opened for
// writing by no one else, and deleted by the system when the run's handle
// closes, however the run ends. It holds the run's process number.
constexpr const char* kLockFile = "pugnora.lck";

// The process number the run that holds `path` wrote there; 0 when it
// cannot be read.
long LockHolder(const std::string& path) {
  const OwnedHandle file(CreateFileW(Wide(path).c_str(), GENERIC_READ,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                     FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  char digits[24] = {};
  DWORD got = 0;
  if (!file.Valid() || ReadFile(file.Get(), digits, sizeof digits - 1, &got, nullptr) == 0) return 0;
  return std::strtol(digits, nullptr, 10);
}

}  // namespace

FolderLock::~FolderLock() {
  if (fd_ >= 0) _close(fd_);
}

std::string FolderLock::Take(const std::string& folder) {
  if (fd_ >= 0) return {};
  const std::string path = folder + kLockFile;
  HANDLE handle = CreateFileW(Wide(path).c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                              nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    // Only another run's handle refuses ours; a folder that cannot hold
    // the file is written as without a lock.
    if (GetLastError() != ERROR_SHARING_VIOLATION) return {};
    return FolderHeldBy(folder, LockHolder(path));
  }
  const std::string number = std::to_string(ProcessNumber());
  DWORD written = 0;
  SetEndOfFile(handle);
  WriteFile(handle, number.data(), static_cast<DWORD>(number.size()), &written, nullptr);
  fd_ = DescriptorOf(handle, O_BINARY);
  return {};
}

}  // namespace pugnora
