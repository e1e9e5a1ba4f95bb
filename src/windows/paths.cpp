#include "os/paths.h"

#include <windows.h>

#include <cerrno>

#include "os/whole_file.h"
#include "windows/system_text.h"

namespace pugnora {

namespace {

bool EndsFolder(char c) { return c == '/' || c == '\\' || c == ':'; }

}  // namespace

std::size_t FolderPartLength(const std::string& path) {
  const std::size_t end = path.find_last_of("/\\:");
  return end == std::string::npos ? 0 : end + 1;
}

std::string AsFolderPrefix(std::string folder) {
  if (!folder.empty() && !EndsFolder(folder.back())) folder += '\\';
  return folder;
}

bool IsFolder(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Opened at the end of its links, without reading it.
bool IsFile(const std::string& path) {
  const OwnedHandle file = OpenToLookAt(path);
  BY_HANDLE_FILE_INFORMATION info{};
  return file.Valid() && GetFileType(file.Get()) == FILE_TYPE_DISK && GetFileInformationByHandle(file.Get(), &info) != 0 &&
         (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// A name that is there but is no folder is refused as mkdir refuses it.
std::string MakeFolder(const std::string& path) {
  if (CreateDirectoryW(Wide(path).c_str(), nullptr) != 0) return "";
  const DWORD error = GetLastError();
  if (error == ERROR_ALREADY_EXISTS && IsFolder(path)) return "";
  return FailureText(path, error == ERROR_ALREADY_EXISTS ? ENOTDIR : ErrnoOf(error));
}

// The name the system opens at the end of every link, in the drive-letter
// form a person knows (C:\zeb\pugnora), not the \\?\ form the call gives.
std::optional<std::string> RealPath(const std::string& path) {
  const OwnedHandle file = OpenToLookAt(path);
  if (!file.Valid()) return std::nullopt;
  std::wstring name(MAX_PATH, L'\0');
  DWORD length = GetFinalPathNameByHandleW(file.Get(), name.data(), static_cast<DWORD>(name.size()), 0);
  if (length >= name.size()) {
    name.resize(length + 1);
    length = GetFinalPathNameByHandleW(file.Get(), name.data(), static_cast<DWORD>(name.size()), 0);
  }
  if (length == 0 || length >= name.size()) return std::nullopt;
  name.resize(length);
  if (name.starts_with(L"\\\\?\\UNC\\")) {
    name = L"\\\\" + name.substr(8);
  } else if (name.starts_with(L"\\\\?\\")) {
    name = name.substr(4);
  }
  return Utf8(name);
}

}  // namespace pugnora
