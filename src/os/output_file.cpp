#include "os/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ostream>
#include <vector>

#include "os/whole_file.h"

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

// One for the process, so that its temporary names are new to it.
WholeFileWriter& Writer() {
  static WholeFileWriter writer;
  return writer;
}

// Into what is there, as cp writes: a device or FIFO is no file to
// replace, and its owner meant the bytes to go through it.
int WriteInto(const std::string& target, std::string_view bytes) {
  const FileCalls& calls = Writer().calls;
  const int fd = calls.open(target.c_str(), O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC, 0);
  if (fd < 0) return errno;
  int error = Writer().WriteAll(fd, bytes);
  if (calls.close(fd) != 0 && error == 0) error = errno;
  return error;
}

mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

int ReplaceWhole(const std::string& target, mode_t mode, std::string_view bytes) {
  const std::string folder = FolderOf(target);
  return Writer().Write({folder, target.substr(folder.size()), "", mode}, bytes).error;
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
  if (path.empty()) return FailureText("an empty name", ENOENT);
  const int error = WriteTo(path, bytes);
  return error == 0 ? std::string() : FailureText(path, error);
}

std::string WriteOutputFileOrStream(const std::string& path, std::string_view bytes, std::ostream& out,
                                    const std::string& what) {
  if (path != "-") return WriteOutputFile(path, bytes);
  out << bytes << std::flush;
  if (out) return {};
  return what + " could not be written to standard output";
}

}  // namespace pugnora
