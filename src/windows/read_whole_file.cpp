#include "os/read_whole_file.h"

#include <io.h>
#include <windows.h>

#include <cerrno>
#include <system_error>

#include "os/whole_file.h"
#include "windows/system_text.h"

namespace pugnora {

namespace {

std::string Reason(int error) { return std::generic_category().message(error); }
std::string LastReason() { return Reason(ErrnoOf(GetLastError())); }

// Opened for reading without following a link, and without taking the
// file from others: the host may read or replace it meanwhile.
HANDLE OpenForReading(const std::string& path, DWORD flags) {
  return CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                     OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | flags, nullptr);
}

// What `file` is on the disk; a device (NUL, CON) has no attributes to ask
// for, and none are given.
FILE_ATTRIBUTE_TAG_INFO InfoOf(HANDLE file) {
  FILE_ATTRIBUTE_TAG_INFO info{};
  if (GetFileType(file) == FILE_TYPE_DISK) AttributesOf(file, info);
  return info;
}

// Why a file of this kind and size is not read; empty when it is.
std::string Refusal(HANDLE file, const FILE_ATTRIBUTE_TAG_INFO& info, FileBound bound, LARGE_INTEGER& size) {
  if (IsLink(info)) return kLinkNotFollowed;
  if ((info.FileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return Reason(EISDIR);
  if (GetFileType(file) != FILE_TYPE_DISK) return "not a regular file";
  if (GetFileSizeEx(file, &size) == 0) return LastReason();
  if (static_cast<std::uint64_t>(size.QuadPart) > bound.bytes) return TooLarge(bound);
  return {};
}

// The bytes of `file` from its start, at offsets of their own, as pread
// reads them.
FileRead ReadHandle(HANDLE file, const std::string& path, FileBound bound) {
  const auto refused = [&](const std::string& why) { return FileRead::Refused(path + ": " + why); };
  LARGE_INTEGER size{};
  if (const std::string why = Refusal(file, InfoOf(file), bound, size); !why.empty()) return refused(why);
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(size.QuadPart));
  // A file that grows while it is read is still held to the bound.
  char chunk[1 << 16];
  for (;;) {
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(bytes.size());
    at.OffsetHigh = static_cast<DWORD>(static_cast<std::uint64_t>(bytes.size()) >> 32);
    DWORD got = 0;
    if (ReadFile(file, chunk, sizeof chunk, &got, &at) == 0 && GetLastError() != ERROR_HANDLE_EOF) {
      return refused(LastReason());
    }
    if (got == 0) break;
    if (bytes.size() + got > bound.bytes) return refused(TooLarge(bound));
    bytes.append(chunk, got);
  }
  return bytes;
}

}  // namespace

// A link is refused whatever `links` asks: Windows would follow one to
// anywhere, a junction to another drive included.
FileRead ReadWholeFile(const std::string& path, FileBound bound, Links) {
  HANDLE handle = OpenForReading(path, FILE_FLAG_OPEN_REPARSE_POINT);
  if (handle == INVALID_HANDLE_VALUE) return FileRead::Refused(FailureText(path, ErrnoOf(GetLastError())));
  const FILE_ATTRIBUTE_TAG_INFO info = InfoOf(handle);
  if ((info.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 && !IsLink(info)) {
    // A reparse point that stands for no other name (a file kept in the
    // cloud, a deduplicated one) is read through its file system.
    CloseHandle(handle);
    handle = OpenForReading(path, 0);
    if (handle == INVALID_HANDLE_VALUE) return FileRead::Refused(FailureText(path, ErrnoOf(GetLastError())));
  }
  const OwnedHandle file(handle);
  return ReadHandle(file.Get(), path, bound);
}

FileRead ReadOpenFile(int fd, const std::string& path, FileBound bound) {
  return ReadHandle(reinterpret_cast<HANDLE>(_get_osfhandle(fd)), path, bound);
}

}  // namespace pugnora
