#include "os/folder_entries.h"

#include <windows.h>

#include "windows/system_text.h"

namespace pugnora {

std::vector<std::string> EntriesWhere(const std::string& folder,
                                      const std::function<bool(const std::string&)>& wanted) {
  std::vector<std::string> found;
  WIN32_FIND_DATAW entry{};
  HANDLE search = FindFirstFileExW(Wide(folder + "*").c_str(), FindExInfoBasic, &entry, FindExSearchNameMatch,
                                   nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return found;
  do {
    const std::string name = Utf8(entry.cFileName);
    if (wanted(name)) found.push_back(name);
  } while (FindNextFileW(search, &entry) != 0);
  FindClose(search);
  return found;
}

bool NameIsTaken(const std::string& path) { return GetFileAttributesW(Wide(path).c_str()) != INVALID_FILE_ATTRIBUTES; }

// A link to a folder is removed as a folder is, which the clean-up never
// does.
bool IsRemovable(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace pugnora
