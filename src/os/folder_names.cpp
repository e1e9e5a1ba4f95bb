// What the names of a folder are, from the system's listing and its kinds
// of entry (folder_entries.cpp, on Windows windows/folder_entries.cpp).
#include <string>
#include <vector>

#include "os/folder_entries.h"

namespace pugnora {

std::vector<std::string> EntriesWhere(const std::string& folder,
                                      const std::function<bool(const std::string&)>& wanted) {
  std::vector<std::string> found;
  ListFolder(folder, found);
  std::erase_if(found, [&](const std::string& entry) { return !wanted(entry); });
  return found;
}

bool NameIsTaken(const std::string& path) { return KindOf(path) != EntryKind::None; }

bool IsRemovable(const std::string& path) {
  const EntryKind kind = KindOf(path);
  return kind == EntryKind::File || kind == EntryKind::Link;
}

}  // namespace pugnora
