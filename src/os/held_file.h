#pragma once
// A file that one process at a time takes: opened where it lies, never
// through a link, and held under an exclusive lock until it is let go,
// which the kernel does however the process ends. Another process can then
// tell a file that someone holds from one left by a process that is gone.
// On Windows the lock is the handle's: shared with no other opener.
#include <string>

#include "os/read_whole_file.h"
#include "platform/file_read.h"

namespace pugnora {

class HeldFile {
 public:
  HeldFile() = default;
  ~HeldFile() { LetGo(); }
  HeldFile(const HeldFile&) = delete;
  HeldFile& operator=(const HeldFile&) = delete;

  // How taking a file went.
  enum class Taken { Held, HeldElsewhere, Failed };
  // Opens and locks the file at `path`, letting go of any held before; a
  // cause names it `name`. On Failed it could not be opened, and `cause`
  // says why (a link, the system's reason).
  Taken Take(const std::string& path, const std::string& name, std::string& cause);
  // The held file's bytes, refused as ReadWholeFile refuses them.
  FileRead Read(FileBound bound) const { return ReadOpenFile(fd_, name_, bound); }
  void LetGo();

 private:
  int fd_ = -1;
  std::string name_;
};

// The POSIX side's own: an exclusive lock of the file or folder open as
// `fd`, taken without waiting and through interrupts, which FolderLock
// takes too; 0, or -1 and errno (EWOULDBLOCK: another process holds it).
// The Windows side locks by what its handles share.
int TryExclusiveLock(int fd);

}  // namespace pugnora
