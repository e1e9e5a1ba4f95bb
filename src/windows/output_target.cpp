#include "os/output_target.h"

#include <fcntl.h>
#include <windows.h>

#include <cerrno>
#include <optional>

#include "os/paths.h"
#include "windows/system_text.h"

namespace pugnora {

namespace {

int ReplaceWhole(WholeFileWriter& writer, const std::string& target, std::string_view bytes) {
  const std::size_t folder = FolderPartLength(target);
  return writer.Write({target.substr(0, folder), target.substr(folder)}, bytes).error;
}

// Into what is there, as copy writes to NUL or a pipe: a device is no file
// to replace, and its owner meant the bytes to go through it.
int WriteInto(const WholeFileWriter& writer, const std::string& target, std::string_view bytes) {
  HANDLE handle = CreateFileW(Wide(target).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return ErrnoOf(GetLastError());
  const int fd = DescriptorOf(handle, O_BINARY | O_WRONLY);
  if (fd < 0) return errno;
  int error = writer.WriteAll(fd, bytes);
  if (writer.calls.close(fd) != 0 && error == 0) error = errno;
  return error;
}

bool IsLinkName(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

}  // namespace

// What is under the name is looked at through its links: a new name, a
// file and a link to a file are replaced whole (the link's target, the
// link staying), a folder refused, a device written into.
int WriteTo(WholeFileWriter& writer, const std::string& path, std::string_view bytes) {
  DWORD type = FILE_TYPE_UNKNOWN;
  DWORD attributes = 0;
  {
    const OwnedHandle there = OpenToLookAt(path);
    if (!there.Valid()) {
      const DWORD error = GetLastError();
      if (error != ERROR_FILE_NOT_FOUND) return ErrnoOf(error);
      return IsLinkName(path) ? ENOENT : ReplaceWhole(writer, path, bytes);
    }
    type = GetFileType(there.Get());
    BY_HANDLE_FILE_INFORMATION info{};
    if (type == FILE_TYPE_DISK && GetFileInformationByHandle(there.Get(), &info) != 0) attributes = info.dwFileAttributes;
  }
  if (type != FILE_TYPE_DISK) return WriteInto(writer, path, bytes);
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return EISDIR;
  if (!IsLinkName(path)) return ReplaceWhole(writer, path, bytes);
  const std::optional<std::string> target = RealPath(path);
  return target ? ReplaceWhole(writer, *target, bytes) : ENOENT;
}

}  // namespace pugnora
