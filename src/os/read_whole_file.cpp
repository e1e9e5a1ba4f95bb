#include "os/read_whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace pugnora {

namespace {

std::string Reason(int error) { return std::generic_category().message(error); }

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

// Why a file of this kind and size is not read; empty when it is.
std::string Refusal(const struct stat& st, FileBound bound) {
  if (S_ISDIR(st.st_mode)) return Reason(EISDIR);
  if (!S_ISREG(st.st_mode)) return "not a regular file";
  if (static_cast<std::uint64_t>(st.st_size) > bound.bytes) return TooLarge(bound);
  return {};
}

}  // namespace

int ReadingFlags(Links links) {
  return O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (links == Links::Refused ? O_NOFOLLOW : 0);
}

// O_NOFOLLOW refuses a link with ELOOP, whose own text names a loop.
std::string OpeningRefusal(int error, Links links) {
  return error == ELOOP && links == Links::Refused ? "a symbolic link, not read through" : Reason(error);
}

FileRead ReadWholeFile(const std::string& path, FileBound bound, Links links) {
  const Descriptor file(::open(path.c_str(), ReadingFlags(links)));
  if (file.Get() < 0) return FileRead::Refused(path + ": " + OpeningRefusal(errno, links));
  return ReadOpenFile(file.Get(), path, bound);
}

FileRead ReadOpenFile(int fd, const std::string& path, FileBound bound) {
  const auto refused = [&](const std::string& why) { return FileRead::Refused(path + ": " + why); };
  struct stat st {};
  if (::fstat(fd, &st) != 0) return refused(Reason(errno));
  if (const std::string why = Refusal(st, bound); !why.empty()) return refused(why);
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(st.st_size));
  // A file that grows while it is read is still held to the bound.
  char chunk[1 << 16];
  for (off_t offset = 0;;) {
    const ssize_t n = ::pread(fd, chunk, sizeof chunk, offset);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return refused(Reason(errno));
    if (n == 0) break;
    if (bytes.size() + static_cast<std::size_t>(n) > bound.bytes) return refused(TooLarge(bound));
    bytes.append(chunk, static_cast<std::size_t>(n));
    offset += n;
  }
  return bytes;
}

}  // namespace pugnora
