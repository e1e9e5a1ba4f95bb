#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>

#include "os/folder_entries.h"
#include "os/whole_file.h"
#include "windows/system_text.h"

namespace pugnora {

// A writer's file is never opened through a link: the link itself is what
// is found under the name (FILE_FLAG_OPEN_REPARSE_POINT), and refused.
const int kOpenNewFile = O_WRONLY | O_CREAT | O_EXCL;
const int kOpenEmptiedFile = O_WRONLY | O_CREAT | O_TRUNC;

namespace {

DWORD AccessOf(int flags) {
  if ((flags & O_RDWR) != 0) return GENERIC_READ | GENERIC_WRITE;
  return (flags & O_WRONLY) != 0 ? GENERIC_WRITE : GENERIC_READ;
}

DWORD DispositionOf(int flags) {
  if ((flags & O_CREAT) == 0) return OPEN_EXISTING;
  return (flags & O_EXCL) != 0 ? CREATE_NEW : OPEN_ALWAYS;
}

// The file at `path` opened as `flags` ask, as a descriptor of the C
// library, which its other calls take; -1 and errno on a failure. A file
// that is emptied is emptied only once it is known to be no link.
int Open(const char* path, int flags, mode_t mode) {
  const bool creating = (flags & O_CREAT) != 0;
  const DWORD attributes = (mode & 0200) != 0 ? FILE_ATTRIBUTE_NORMAL : FILE_ATTRIBUTE_READONLY;
  HANDLE handle = CreateFileW(Wide(path).c_str(), AccessOf(flags), FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                              DispositionOf(flags), attributes | (creating ? FILE_FLAG_OPEN_REPARSE_POINT : 0), nullptr);
  if (handle == INVALID_HANDLE_VALUE) return FailedWithLastError();
  int error = 0;
  FILE_ATTRIBUTE_TAG_INFO info{};
  if (creating && (!AttributesOf(handle, info) || IsLink(info))) {
    error = EEXIST;  // a link stands under the name
  } else if ((flags & O_TRUNC) != 0 && GetFileType(handle) == FILE_TYPE_DISK && SetEndOfFile(handle) == 0) {
    error = ErrnoOf(GetLastError());
  }
  if (error != 0) {
    CloseHandle(handle);
    errno = error;
    return -1;
  }
  return DescriptorOf(handle, O_BINARY | (flags & O_WRONLY));
}

HANDLE HandleOf(int fd) { return reinterpret_cast<HANDLE>(_get_osfhandle(fd)); }

ssize_t Write(int fd, const void* bytes, std::size_t size) {
  DWORD written = 0;
  const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
  if (WriteFile(HandleOf(fd), bytes, chunk, &written, nullptr) == 0) return FailedWithLastError();
  return static_cast<ssize_t>(written);
}

// Windows keeps of a file's permissions only whether it may be written.
int ChangeMode(int fd, mode_t mode) {
  FILE_BASIC_INFO info{};
  if (GetFileInformationByHandleEx(HandleOf(fd), FileBasicInfo, &info, sizeof info) == 0) return FailedWithLastError();
  DWORD attributes = info.FileAttributes & ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_NORMAL);
  if ((mode & 0200) == 0) attributes |= FILE_ATTRIBUTE_READONLY;
  info.FileAttributes = attributes != 0 ? attributes : FILE_ATTRIBUTE_NORMAL;
  if (SetFileInformationByHandle(HandleOf(fd), FileBasicInfo, &info, sizeof info) == 0) return FailedWithLastError();
  return 0;
}

int Sync(int fd) { return FlushFileBuffers(HandleOf(fd)) != 0 ? 0 : FailedWithLastError(); }

// In one step, over whatever is under the name (a link included, never
// what it points to), and on the disk before it returns; a reader that
// holds the file it replaces is waited for a moment.
int Rename(const char* from, const char* to) {
  const std::wstring source = Wide(from);
  const std::wstring target = Wide(to);
  const BOOL moved = RetriedWhileInUse(
      [&] { return MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH); });
  return moved != 0 ? 0 : FailedWithLastError();
}

int Remove(const char* path) {
  const int error = RemoveEntry(path);
  if (error != 0) errno = error;
  return error == 0 ? 0 : -1;
}

}  // namespace

FileCalls SystemFileCalls() { return {Open, Write, ChangeMode, Sync, _close, Rename, Remove}; }

// MOVEFILE_WRITE_THROUGH has put the new name on the disk already.
void WholeFileWriter::SyncFolder(const std::string&) const {}

}  // namespace pugnora
