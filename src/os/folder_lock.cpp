#include "os/folder_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

#include "os/held_file.h"

namespace pugnora {

namespace {

// The process that holds the whole-file lock of the folder open as `fd`,
// from the kernel's list of locks; 0 when it does not say (another
// namespace's process, or no such list).
long LockHolder(int fd) {
  struct stat st {};
  if (fstat(fd, &st) != 0) return 0;
  std::ifstream locks("/proc/locks");
  std::string line;
  while (std::getline(locks, line)) {
    // "1: FLOCK  ADVISORY  WRITE 1234 fe:00:10953809 0 EOF"
    std::istringstream fields(line);
    std::string number, kind, mode, access, file;
    long pid = 0;
    if (!(fields >> number >> kind >> mode >> access >> pid >> file) || kind != "FLOCK") continue;
    unsigned devMajor = 0, devMinor = 0;
    unsigned long inode = 0;
    char colon1 = 0, colon2 = 0;
    std::istringstream id(file);
    id >> std::hex >> devMajor >> colon1 >> devMinor >> colon2 >> std::dec >> inode;
    if (id && devMajor == major(st.st_dev) && devMinor == minor(st.st_dev) && inode == st.st_ino) return pid;
  }
  return 0;
}

}  // namespace

FolderLock::~FolderLock() {
  if (fd_ >= 0) close(fd_);
}

std::string FolderLock::Take(const std::string& folder) {
  if (fd_ >= 0) return {};
  const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return {};
  if (TryExclusiveLock(fd) == 0) {
    fd_ = fd;
    return {};
  }
  const bool held = errno == EWOULDBLOCK;
  const long holder = held ? LockHolder(fd) : 0;
  close(fd);
  if (!held) return {};
  return FolderHeldBy(folder, holder);
}

}  // namespace pugnora
