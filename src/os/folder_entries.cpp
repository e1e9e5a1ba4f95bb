#include "os/folder_entries.h"

#include <dirent.h>
#include <sys/stat.h>

namespace pugnora {

std::vector<std::string> EntriesWhere(const std::string& folder,
                                      const std::function<bool(const std::string&)>& wanted) {
  std::vector<std::string> found;
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return found;
  while (const dirent* entry = readdir(dir)) {
    if (wanted(entry->d_name)) found.emplace_back(entry->d_name);
  }
  closedir(dir);
  return found;
}

bool NameIsTaken(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0;
}

bool IsRemovable(const std::string& path) {
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0) return false;
  return S_ISREG(st.st_mode) || S_ISLNK(st.st_mode);
}

}  // namespace pugnora
