#include "os/file_platform.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include "os/pending_temporary.h"
#include "os/read_whole_file.h"

namespace pugnora {

namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

// A name left by an earlier run that the clean-up may take away: a file,
// or a link, which unlink removes without touching what it points to.
bool IsRemovable(const std::string& path) {
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0) return false;
  return S_ISREG(st.st_mode) || S_ISLNK(st.st_mode);
}

// The names of the entries of `folder` for which `wanted` holds; none when
// the folder cannot be listed.
std::vector<std::string> EntriesWhere(const std::string& folder,
                                      const std::function<bool(const std::string&)>& wanted) {
  std::vector<std::string> found;
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return found;
  while (const dirent* entry = readdir(dir)) {
    if (wanted(entry->d_name)) found.emplace_back(entry->d_name);
  }
  closedir(dir);
  return found;
}

// A leftover of a crashed run of the same process number can hold a
// temporary name; the next numbers are tried.
constexpr int kTemporaryAttempts = 100;

}  // namespace

FileBound BoundOf(FileArea area) { return area == FileArea::Plugin ? kCardBound : kHostFileBound; }

std::vector<std::string> EntriesNamedIgnoringCase(const std::string& folder, const std::string& name) {
  return EntriesWhere(folder, [&](const std::string& entry) { return SameIgnoringCase(entry, name); });
}

std::string FindFileIgnoringCase(const std::string& folder, const std::string& name) {
  const std::string exact = folder + name;
  // Only looked at, never opened: opening is the reader's, which refuses
  // what is not a file without waiting on it.
  struct stat st {};
  if (lstat(exact.c_str(), &st) == 0) return exact;
  const std::vector<std::string> found = EntriesNamedIgnoringCase(folder, name);
  return found.empty() ? exact : folder + found.front();
}

ResultFileCalls SystemFileCalls() {
  return {
      [](const char* path, int flags) { return ::open(path, flags, 0666); },
      ::write,
      ::fsync,
      ::close,
      std::rename,
      ::unlink,
  };
}

FilePlatform::~FilePlatform() {
  for (auto& [name, fd] : appending_) calls.close(fd);
}

FileRead FilePlatform::ReadFile(FileArea area, std::string_view name) {
  const std::string folder = area == FileArea::HostData ? folder_ + "../data/" : folder_;
  return ReadWholeFile(FindFileIgnoringCase(folder, std::string(name)), BoundOf(area));
}

void FilePlatform::FailWith(std::string_view name, int error) {
  Fail(std::string(name) + ": " + std::generic_category().message(error));
}

int FilePlatform::WriteAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = calls.write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // A write that takes nothing and names no reason is still a failure.
    if (n <= 0) return n < 0 ? errno : EIO;
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

// A new file beside `name` in the plugin's folder. O_EXCL never opens a
// file that is already there, nor what a link planted under the name
// points to.
int FilePlatform::CreateTemporaryFor(std::string_view name, PendingTemporary& temporary) {
  for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
    const std::string path = folder_ + TemporaryNameFor(name, ++temporaries_);
    const int fd =
        temporary.Create(path, [&] { return calls.open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC); });
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// The new name on the disk too. A file system that cannot sync a folder
// still has the file in place, so this is not a failure of the run.
void FilePlatform::SyncFolder() {
  const int fd = calls.open(folder_.empty() ? "." : folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  calls.fsync(fd);
  calls.close(fd);
}

void FilePlatform::LockFolder() {
  if (std::string cause = lock_.Take(folder_); !cause.empty()) Fail(cause);
}

// With the name go the temporary files an interrupted write of it left,
// under the program's own temporary names, of any earlier process.
void FilePlatform::RemoveEarlierResult(std::string_view name) {
  std::vector<std::string> entries = EntriesWhere(folder_, [name](const std::string& entry) {
    return SameIgnoringCase(entry, std::string(name)) || IsTemporaryOf(entry, name);
  });
  // A folder that cannot be listed may still hold the name itself.
  if (std::find(entries.begin(), entries.end(), name) == entries.end()) entries.emplace_back(name);
  for (const std::string& entry : entries) {
    const std::string path = folder_ + entry;
    if (!IsRemovable(path)) continue;  // a folder stays; writing the name later fails with its cause
    if (calls.unlink(path.c_str()) != 0 && errno != ENOENT) FailWith(entry, errno);
  }
}

// Written under a temporary name, on the disk, then renamed over the real
// one: the host never sees a file cut short, whenever the run ends.
void FilePlatform::WriteResultText(std::string_view name, std::string_view text) {
  PendingTemporary temporary;
  const int fd = CreateTemporaryFor(name, temporary);
  if (fd < 0) FailWith(name, errno);
  int error = WriteAll(fd, text);
  if (error == 0 && calls.fsync(fd) != 0) error = errno;
  if (calls.close(fd) != 0 && error == 0) error = errno;
  const std::string path = folder_ + std::string(name);
  if (error == 0 && calls.rename(temporary.Path().c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    calls.unlink(temporary.Path().c_str());
    FailWith(name, error);
  }
  SyncFolder();
}

void FilePlatform::CreateResultFile(std::string_view name) {
  if (auto it = appending_.find(name); it != appending_.end()) {
    calls.close(it->second);
    appending_.erase(it);
  }
  const std::string path = folder_ + std::string(name);
  const int fd = calls.open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) FailWith(name, errno);
  appending_.emplace(std::string(name), fd);
}

// Each line is on the disk before the next step of the run, so that a
// complete file stands behind every later one. A line that cannot be
// written takes the file with it: nothing is left cut short.
void FilePlatform::WriteResultLine(std::string_view name, std::string_view line) {
  auto it = appending_.find(name);
  if (it == appending_.end()) Fail(std::string(name) + ": written before it was created");
  const int fd = it->second;
  int error = WriteAll(fd, std::string(line) + "\r\n");
  if (error == 0 && calls.fsync(fd) != 0) error = errno;
  if (error == 0) return;
  calls.close(fd);
  appending_.erase(it);
  calls.unlink((folder_ + std::string(name)).c_str());
  FailWith(name, error);
}

}  // namespace pugnora
