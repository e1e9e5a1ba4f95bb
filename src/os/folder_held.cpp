// Why a folder's lock is refused, in the same words on both systems
// (folder_lock.cpp, on Windows windows/folder_lock.cpp).
#include <string>

#include "os/folder_lock.h"

namespace pugnora {

std::string FolderHeldBy(const std::string& folder, long holder) {
  const std::string which = folder.empty() ? "this folder" : folder;
  return "another run of pugnora holds " + which + (holder > 0 ? " (process " + std::to_string(holder) + ")" : "");
}

}  // namespace pugnora
