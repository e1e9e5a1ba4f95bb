#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "os/whole_file.h"

namespace pugnora {

// O_EXCL never opens a file that is already there, nor what a link planted
// under the name points to.
const int kOpenNewFile = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
const int kOpenEmptiedFile = O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC;

FileCalls SystemFileCalls() {
  return {
      [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
      ::write,
      ::fchmod,
      ::fsync,
      ::close,
      std::rename,
      ::unlink,
  };
}

// The new name on the disk too. A file system that cannot sync a folder
// still has the file in place, so this is not a failure.
void WholeFileWriter::SyncFolder(const std::string& folder) const {
  const int fd = calls.open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) return;
  calls.fsync(fd);
  calls.close(fd);
}

}  // namespace pugnora
