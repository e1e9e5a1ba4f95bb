#include "os/held_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "os/read_whole_file.h"

namespace pugnora {

HeldFile::Taken HeldFile::Take(const std::string& path, const std::string& name, std::string& cause) {
  LetGo();
  const int fd = ::open(path.c_str(), ReadingFlags(Links::Refused));
  if (fd < 0) {
    cause = name + ": " + OpeningRefusal(errno, Links::Refused);
    return Taken::Failed;
  }
  // A file system that keeps no such locks has the file taken as without
  // one, as a folder's lock is.
  if (TryExclusiveLock(fd) != 0 && errno == EWOULDBLOCK) {
    ::close(fd);
    return Taken::HeldElsewhere;
  }
  fd_ = fd;
  name_ = name;
  return Taken::Held;
}

void HeldFile::LetGo() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

int TryExclusiveLock(int fd) {
  int locked = 0;
  do locked = ::flock(fd, LOCK_EX | LOCK_NB);
  while (locked != 0 && errno == EINTR);
  return locked;
}

}  // namespace pugnora
