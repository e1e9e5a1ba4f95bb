#include "os/file_platform.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>

#include "os/folder_entries.h"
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
  ListFolder(folder, found);
  std::erase_if(found, [&](const std::string& entry) { return !wanted(entry); });
  return found;
}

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

// With the name go the temporary files an interrupted write of it left,
// under the writer's temporary names, of any earlier process.
std::string RemoveEarlierFile(const FileCalls& calls, const std::string& folder, std::string_view name) {
  std::vector<std::string> entries = EntriesWhere(folder, [name](const std::string& entry) {
    return SameIgnoringCase(entry, std::string(name)) || IsTemporaryOf(entry, name);
  });
  // A folder that cannot be listed may still hold the name itself.
  if (std::find(entries.begin(), entries.end(), name) == entries.end()) entries.emplace_back(name);
  for (const std::string& entry : entries) {
    const std::string path = folder + entry;
    if (!IsRemovable(path)) continue;  // a folder stays; writing the name later fails with its cause
    if (calls.unlink(path.c_str()) != 0 && errno != ENOENT) return FailureText(entry, errno);
  }
  return "";
}

FilePlatform::~FilePlatform() {
  for (auto& [name, fd] : appending_) writer.calls.close(fd);
}

FileRead FilePlatform::ReadFile(FileArea area, std::string_view name) {
  const std::string folder = area == FileArea::HostData ? folder_ + "../data/" : folder_;
  return ReadWholeFile(FindFileIgnoringCase(folder, std::string(name)), BoundOf(area));
}

void FilePlatform::FailWith(std::string_view name, int error) { Fail(FailureText(name, error)); }

void FilePlatform::LockFolder() {
  if (std::string cause = lock_.Take(folder_); !cause.empty()) Fail(cause);
}

void FilePlatform::RemoveEarlierResult(std::string_view name) {
  if (std::string cause = RemoveEarlierFile(writer.calls, folder_, name); !cause.empty()) Fail(cause);
}

// Written under a temporary name, on the disk, then renamed over the real
// one: the host never sees a file cut short, whenever the run ends. A link
// under the name is replaced, never written through.
void FilePlatform::WriteResultText(std::string_view name, std::string_view text) {
  if (const WriteFailure failure = writer.Write({folder_, std::string(name)}, text)) FailWith(name, failure.error);
}

void FilePlatform::CreateResultFile(std::string_view name) {
  if (auto it = appending_.find(name); it != appending_.end()) {
    writer.calls.close(it->second);
    appending_.erase(it);
  }
  const std::string path = folder_ + std::string(name);
  const int fd = writer.calls.open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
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
  int error = writer.WriteAll(fd, std::string(line) + "\r\n");
  if (error == 0 && writer.calls.fsync(fd) != 0) error = errno;
  if (error == 0) return;
  writer.calls.close(fd);
  appending_.erase(it);
  writer.calls.unlink((folder_ + std::string(name)).c_str());
  FailWith(name, error);
}

}  // namespace pugnora
