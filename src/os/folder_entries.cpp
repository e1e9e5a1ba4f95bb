/*
 * Looks at, lists, renames and unlinks entries by direct system calls that keep no state between
 * them. Kinds and times come from lstat, which describes a link itself. Where a caller needs the
 * reason for a failure, errno is returned as the result.
 */
#include "os/folder_entries.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string_view>

namespace pugnora {

EntryKind KindOf(const std::string& path) {
  struct stat st {};
  // Whatever makes lstat fail reads as None, so a name in a folder that may not be searched counts
  // as not there too.
  if (::lstat(path.c_str(), &st) != 0) return EntryKind::None;
  if (S_ISREG(st.st_mode)) return EntryKind::File;
  if (S_ISDIR(st.st_mode)) return EntryKind::Folder;
  if (S_ISLNK(st.st_mode)) return EntryKind::Link;
  return EntryKind::Other;
}

int ListFolder(const std::string& folder, std::vector<std::string>& names) {
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return errno;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    // Appended to what `names` already holds; nothing is cleared first.
    if (name != "." && name != "..") names.emplace_back(name);
  }
  ::closedir(dir);
  return 0;
}

int MoveEntry(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int RemoveEntry(const std::string& path) { return ::unlink(path.c_str()) == 0 ? 0 : errno; }

std::optional<WallTime> WrittenAt(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return std::nullopt;
  // Both parts are joined before the cast to the clock's tick: 5 s and 250000000 ns make 5.25 s
  // after the epoch.
  const auto since = std::chrono::seconds(st.st_mtim.tv_sec) + std::chrono::nanoseconds(st.st_mtim.tv_nsec);
  return WallTime(std::chrono::duration_cast<WallTime::duration>(since));
}

}  // namespace pugnora
