#include "os/folder_entries.h"

#include <windows.h>

#include <cerrno>
#include <string_view>

#include "windows/system_text.h"

namespace pugnora {

namespace {

// A folder's own "." is the folder its path leads to, through links, as on
// POSIX; Windows would name the link itself.
bool NamesFolderItself(std::string_view path) {
  return path == "." || path.ends_with("\\.") || path.ends_with("/.");
}

// Whether the reparse point at `path` stands for another name (a symbolic
// link, a junction), not for a file of its own (one kept in the cloud, a
// deduplicated one): its listing says, without opening it.
bool IsNameSurrogate(const std::wstring& path) {
  WIN32_FIND_DATAW entry{};
  HANDLE search = FindFirstFileW(path.c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE) return false;
  FindClose(search);
  return (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 && IsReparseTagNameSurrogate(entry.dwReserved0);
}

DWORD AttributesAt(const std::wstring& path) { return GetFileAttributesW(path.c_str()); }

}  // namespace

EntryKind KindOf(const std::string& path) {
  const std::wstring wide = Wide(path);
  const DWORD attributes = AttributesAt(wide);
  if (attributes == INVALID_FILE_ATTRIBUTES) return EntryKind::None;
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 && !NamesFolderItself(path) && IsNameSurrogate(wide)) {
    return EntryKind::Link;
  }
  return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? EntryKind::Folder : EntryKind::File;
}

// The listing names each entry as it lies, a link as the link.
int ListFolder(const std::string& folder, std::vector<std::string>& names) {
  WIN32_FIND_DATAW entry{};
  HANDLE search = FindFirstFileExW(Wide(folder + "*").c_str(), FindExInfoBasic, &entry, FindExSearchNameMatch, nullptr,
                                   FIND_FIRST_EX_LARGE_FETCH);
  if (search == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND ? 0 : ErrnoOf(error);  // a drive's root with nothing on it
  }
  do {
    const std::wstring_view name = entry.cFileName;
    if (name != L"." && name != L"..") names.push_back(Utf8(name));
  } while (FindNextFileW(search, &entry) != 0);
  const DWORD error = GetLastError();
  FindClose(search);
  return error == ERROR_NO_MORE_FILES ? 0 : ErrnoOf(error);
}

int MoveEntry(const std::string& from, const std::string& to) {
  const std::wstring source = Wide(from);
  const std::wstring target = Wide(to);
  const BOOL moved =
      RetriedWhileInUse([&] { return MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING); });
  return moved != 0 ? 0 : ErrnoOf(GetLastError());
}

// A link to a folder is removed as a folder is, which removes the link
// alone.
int RemoveEntry(const std::string& path) {
  const EntryKind kind = KindOf(path);
  if (kind == EntryKind::Folder) return EISDIR;
  const std::wstring wide = Wide(path);
  const bool folderLink = kind == EntryKind::Link && (AttributesAt(wide) & FILE_ATTRIBUTE_DIRECTORY) != 0;
  const BOOL removed =
      RetriedWhileInUse([&] { return folderLink ? RemoveDirectoryW(wide.c_str()) : DeleteFileW(wide.c_str()); });
  return removed != 0 ? 0 : ErrnoOf(GetLastError());
}

// FILETIME counts 100 ns from 1601; the wall clock from 1970.
std::optional<WallTime> WrittenAt(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (GetFileAttributesExW(Wide(path).c_str(), GetFileExInfoStandard, &data) == 0) return std::nullopt;
  using Ticks = std::chrono::duration<long long, std::ratio<1, 10000000>>;
  constexpr long long kTicksTo1970 = 116444736000000000LL;
  const long long ticks =
      static_cast<long long>((static_cast<unsigned long long>(data.ftLastWriteTime.dwHighDateTime) << 32) |
                             data.ftLastWriteTime.dwLowDateTime);
  return WallTime(std::chrono::duration_cast<WallTime::duration>(Ticks(ticks - kTicksTo1970)));
}

}  // namespace pugnora
