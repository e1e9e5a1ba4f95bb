/*
 * Splits and completes paths as text, and asks the system what they name. The checks use stat, so
 * a dangling link is neither folder nor file.
 */
#include "os/paths.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

#include "os/whole_file.h"

namespace pugnora {

std::size_t FolderPartLength(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  // "a/b.txt" gives 2, "/x" gives 1 and "x" gives 0.
  return slash == std::string::npos ? 0 : slash + 1;
}

std::string AsFolderPrefix(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

bool IsFolder(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsFile(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::string> RealPath(const std::string& path) {
  // Given no buffer, realpath allocates one, which is freed once copied.
  char* real = realpath(path.c_str(), nullptr);
  if (real == nullptr) return std::nullopt;
  std::string resolved = real;
  std::free(real);
  return resolved;
}

// A name that is there but is no folder is refused as mkdir refuses it.
std::string MakeFolder(const std::string& path) {
  // A folder already there counts as success, so a repeated call does no harm.
  if (mkdir(path.c_str(), 0777) == 0 || (errno == EEXIST && IsFolder(path))) return "";
  return FailureText(path, errno == EEXIST ? ENOTDIR : errno);
}

}  // namespace pugnora
