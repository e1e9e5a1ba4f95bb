#include "os/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ostream>
#include <system_error>
#include <vector>

#include "os/pending_temporary.h"

namespace pugnora {

namespace {

// As the system follows a chain of links before it gives up.
constexpr int kMostLinks = 40;

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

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
    path = next.starts_with('/') ? next : FolderOf(path) + next;
  }
  return ELOOP;
}

int WriteAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // A write that takes nothing and names no reason is still a failure.
    if (n <= 0) return n < 0 ? errno : EIO;
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

// Into what is there, as cp writes: a device or FIFO is no file to
// replace, and its owner meant the bytes to go through it.
int WriteInto(const std::string& target, std::string_view bytes) {
  const int fd = open(target.c_str(), O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return errno;
  int error = WriteAll(fd, bytes);
  if (close(fd) != 0 && error == 0) error = errno;
  return error;
}

mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// The new name on the disk too. A file system that cannot sync a folder
// still has the file in place, so this is not a failure.
void SyncFolder(const std::string& folder) {
  const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// A new file beside `target`, which a signal that ends the program while
// it is pending takes away with it.
int CreateTemporaryBeside(const std::string& target, PendingTemporary& pending) {
  static unsigned created = 0;
  const std::string folder = FolderOf(target);
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string path = folder + TemporaryNameFor(target.substr(folder.size()), ++created);
    const int fd = pending.Create(path, [&] { return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600); });
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

int ReplaceWhole(const std::string& target, mode_t mode, std::string_view bytes) {
  const std::string folder = FolderOf(target);
  PendingTemporary pending;
  const int fd = CreateTemporaryBeside(target, pending);
  if (fd < 0) return errno;
  const std::string& temporary = pending.Path();
  int error = fchmod(fd, mode) != 0 ? errno : WriteAll(fd, bytes);
  if (error == 0 && fsync(fd) != 0) error = errno;
  if (close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && std::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    unlink(temporary.c_str());
    return error;
  }
  SyncFolder(folder);
  return 0;
}

int WriteTo(const std::string& path, std::string_view bytes) {
  std::string target = path;
  if (const int error = FollowLinks(target); error != 0) return error;
  struct stat st {};
  if (stat(target.c_str(), &st) != 0) return errno == ENOENT ? ReplaceWhole(target, NewFileMode(), bytes) : errno;
  if (S_ISDIR(st.st_mode)) return EISDIR;
  if (!S_ISREG(st.st_mode)) return WriteInto(target, bytes);
  return ReplaceWhole(target, st.st_mode & 07777, bytes);
}

}  // namespace

std::string WriteOutputFile(const std::string& path, std::string_view bytes) {
  if (path.empty()) return "an empty name: " + std::generic_category().message(ENOENT);
  const int error = WriteTo(path, bytes);
  return error == 0 ? std::string() : path + ": " + std::generic_category().message(error);
}

std::string WriteOutputFileOrStream(const std::string& path, std::string_view bytes, std::ostream& out,
                                    const std::string& what) {
  if (path != "-") return WriteOutputFile(path, bytes);
  out << bytes << std::flush;
  if (out) return {};
  return what + " could not be written to standard output";
}

}  // namespace pugnora
