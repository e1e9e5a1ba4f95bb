/*
 * Carries text, errors and handles between the system's calls and the UTF-8, errno and descriptors
 * the other sources use. A path goes through Wide into a call, and a name comes back through Utf8.
 * A failed call's GetLastError is turned into errno by ErrnoOf, so it has to be read before
 * another call changes it.
 */
#include "windows/system_text.h"

#include <io.h>

#include <cerrno>
#include <cstdint>
#include <utility>

namespace pugnora {

// The first call only measures, the second fills a string of that length. Empty text returns
// early, since the call fails on a size of 0; a failed conversion gives an empty string too.
std::wstring Wide(std::string_view text, UINT codePage) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int length = MultiByteToWideChar(codePage, 0, text.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 0), L'\0');
  if (length > 0) MultiByteToWideChar(codePage, 0, text.data(), size, wide.data(), length);
  return wide;
}

std::string Utf8(std::wstring_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
  if (length > 0) WideCharToMultiByte(CP_UTF8, 0, text.data(), size, bytes.data(), length, nullptr, nullptr);
  return bytes;
}

int ErrnoOf(DWORD error) {
  static constexpr std::pair<DWORD, int> kErrnoOf[] = {
      {ERROR_FILE_NOT_FOUND, ENOENT},      {ERROR_PATH_NOT_FOUND, ENOENT},      {ERROR_INVALID_NAME, ENOENT},
      {ERROR_BAD_PATHNAME, ENOENT},        {ERROR_BAD_NETPATH, ENOENT},         {ERROR_INVALID_DRIVE, ENOENT},
      {ERROR_ACCESS_DENIED, EACCES},       {ERROR_SHARING_VIOLATION, EACCES},   {ERROR_LOCK_VIOLATION, EACCES},
      {ERROR_PRIVILEGE_NOT_HELD, EACCES},  {ERROR_FILE_EXISTS, EEXIST},         {ERROR_ALREADY_EXISTS, EEXIST},
      {ERROR_DISK_FULL, ENOSPC},           {ERROR_HANDLE_DISK_FULL, ENOSPC},    {ERROR_WRITE_PROTECT, EROFS},
      {ERROR_NOT_SAME_DEVICE, EXDEV},      {ERROR_DIRECTORY, ENOTDIR},          {ERROR_FILENAME_EXCED_RANGE, ENAMETOOLONG},
      {ERROR_TOO_MANY_OPEN_FILES, EMFILE}, {ERROR_NOT_ENOUGH_MEMORY, ENOMEM},   {ERROR_OUTOFMEMORY, ENOMEM},
      {ERROR_BROKEN_PIPE, EPIPE},          {ERROR_NO_DATA, EPIPE},              {ERROR_INVALID_PARAMETER, EINVAL},
      {ERROR_NOT_SUPPORTED, EINVAL},       {ERROR_INVALID_FUNCTION, EINVAL},    {ERROR_BUSY, EBUSY},
      {ERROR_DIR_NOT_EMPTY, ENOTEMPTY},    {ERROR_OPERATION_ABORTED, EINTR},
  };
  for (const auto& [windows, posix] : kErrnoOf) {
    if (windows == error) return posix;
  }
  // An error the table lacks still counts as a failure, never as 0.
  return EIO;
}

int FailedWithLastError() {
  errno = ErrnoOf(GetLastError());
  return -1;
}

// Access 0 asks to read no data, so a holder that shares nothing does not refuse it; the backup
// flag lets folders open too.
OwnedHandle OpenToLookAt(const std::string& path) {
  return OwnedHandle(CreateFileW(Wide(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
}

// Takes the handle over either way: closing the descriptor closes it, and on a failure it is
// closed here, so the caller must not close it again.
int DescriptorOf(HANDLE handle, int flags) {
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), flags);
  if (fd < 0) {
    CloseHandle(handle);
    errno = EMFILE;
  }
  return fd;
}

bool AttributesOf(HANDLE handle, FILE_ATTRIBUTE_TAG_INFO& info) {
  return GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &info, sizeof info) != 0;
}

BOOL RetriedWhileInUse(const std::function<BOOL()>& call) {
  // 20 times 10 ms: longer than any read of a small file takes.
  constexpr int kTries = 20;
  for (int tried = 1;; ++tried) {
    if (call() != 0) return TRUE;
    const DWORD error = GetLastError();
    // Any other error ends the tries at once, and no Sleep follows the last failure, so
    // GetLastError still holds its cause for the caller.
    if (tried == kTries || (error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED)) return FALSE;
    Sleep(10);
  }
}

// The tag has a meaning only where the attribute is set, so that is tested first.
bool IsLink(const FILE_ATTRIBUTE_TAG_INFO& info) {
  return (info.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 && IsReparseTagNameSurrogate(info.ReparseTag);
}

}  // namespace pugnora
