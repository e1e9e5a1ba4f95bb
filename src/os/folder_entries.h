#pragma once
// The entries of a folder as the system lists them, and what a name in it
// is, looked at, moved and removed by name: what lies under a name is never
// looked at through a link.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pugnora {

// The names of the entries of `folder` (empty for the current one, or
// ending in a separator) for which `wanted` holds; none when the folder
// cannot be listed.
std::vector<std::string> EntriesWhere(const std::string& folder,
                                      const std::function<bool(const std::string&)>& wanted);
// Whether anything is under `path`, a link (even a dangling one) included.
bool NameIsTaken(const std::string& path);
// Whether `path` is a name an earlier run left that the clean-up may take
// away: a file, or a link, which is removed without touching what it
// points to.
bool IsRemovable(const std::string& path);

enum class EntryKind { None, File, Folder, Link, Other };
EntryKind KindOf(const std::string& path);

// The names of the entries of `folder` (empty for the current one, else
// ending in '/'), "." and ".." left out, into `names`: 0, or the system's
// error when it cannot be listed.
int ListFolder(const std::string& folder, std::vector<std::string>& names);

// Renames `from` to `to`, replacing what is there: 0, or the system's error.
int MoveEntry(const std::string& from, const std::string& to);
// Removes the entry at `path`, a link itself and not what it points to, but
// never a folder: 0, or the system's error.
int RemoveEntry(const std::string& path);

using WallTime = std::chrono::system_clock::time_point;
// When the entry at `path` was last written; nothing when it is not there.
// A folder is written when an entry is made, renamed or removed in it.
std::optional<WallTime> WrittenAt(const std::string& path);

}  // namespace pugnora
