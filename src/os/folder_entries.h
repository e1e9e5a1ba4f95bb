#pragma once
// The entries of a folder that another program shares, looked at, moved and
// removed by name: what lies under a name is never looked at through a
// link.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace pugnora {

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
