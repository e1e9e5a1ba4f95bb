#include "os/output_target.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "os/paths.h"

namespace pugnora {

namespace {

// As the system follows a chain of links before it gives up.
constexpr int kMostLinks = 40;

// The name the links at `path` lead to: the first that is not a link,
// which need not exist. 0, or the system's error.
int FollowLinks(std::string& path) {
  for (int hop = 0; hop < kMostLinks; ++hop) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0) return errno == ENOENT ? 0 : errno;
    if (!S_ISLNK(st.st_mode)) return 0;
    std::vector<char> target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
    const ssize_t n = readlink(path.c_str(), target.data(), target.size());
    if (n < 0) return errno;
    // A link that grew since it was looked at is looked at again.
    if (static_cast<std::size_t>(n) == target.size()) continue;
    const std::string next(target.data(), static_cast<std::size_t>(n));
    path = next.starts_with('/') ? next : path.substr(0, FolderPartLength(path)) + next;
  }
  return ELOOP;
}

// Into what is there, as cp writes: a device or FIFO is no file to
// replace, and its owner meant the bytes to go through it.
int WriteInto(const WholeFileWriter& writer, const std::string& target, std::string_view bytes) {
  const FileCalls& calls = writer.calls;
  const int fd = calls.open(target.c_str(), O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC, 0);
  if (fd < 0) return errno;
  int error = writer.WriteAll(fd, bytes);
  if (calls.close(fd) != 0 && error == 0) error = errno;
  return error;
}

mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

int ReplaceWhole(WholeFileWriter& writer, const std::string& target, mode_t mode, std::string_view bytes) {
  const std::string folder = target.substr(0, FolderPartLength(target));
  return writer.Write({folder, target.substr(folder.size()), "", mode}, bytes).error;
}

}  // namespace

int WriteTo(WholeFileWriter& writer, const std::string& path, std::string_view bytes) {
  std::string target = path;
  if (const int error = FollowLinks(target); error != 0) return error;
  struct stat st {};
  if (stat(target.c_str(), &st) != 0) {
    return errno == ENOENT ? ReplaceWhole(writer, target, NewFileMode(), bytes) : errno;
  }
  if (S_ISDIR(st.st_mode)) return EISDIR;
  if (!S_ISREG(st.st_mode)) return WriteInto(writer, target, bytes);
  return ReplaceWhole(writer, target, st.st_mode & 07777, bytes);
}

}  // namespace pugnora
