#pragma once
// One run at a time in a folder: an exclusive advisory lock on the folder
// itself, which the kernel lets go however the process ends, so that no
// file is left behind that could ever refuse a later run. Windows locks
// files only: there the lock is a file in the folder that the system
// deletes when the run's handle closes, however the process ends.
#include <string>

namespace pugnora {

class FolderLock {
 public:
  FolderLock() = default;
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Takes the lock of `folder` (empty for the current one, or ending in
  // '/') and holds it until this is gone. "" when it is held now, or when
  // the folder cannot be locked at all (it cannot be opened, or its file
  // system keeps no such locks): such a folder is written as without a
  // lock. Otherwise why not: another process holds it.
  std::string Take(const std::string& folder);

 private:
  int fd_ = -1;
};

// Why FolderLock::Take refuses `folder`: another run holds it, the process
// `holder` (0 when it is not known).
std::string FolderHeldBy(const std::string& folder, long holder);

}  // namespace pugnora
