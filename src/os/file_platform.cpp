#include "os/file_platform.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <utility>

#include "os/folder_entries.h"
#include "os/paths.h"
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

// Every name in `folder`; none when it cannot be listed.
std::vector<std::string> EntriesOf(const std::string& folder) {
  std::vector<std::string> names;
  ListFolder(folder, names);
  return names;
}

// FindFileIgnoringCase with the names of the folder from `entries`, which
// is asked for them only when `name` is not there as given.
std::string FindAmong(const std::string& folder, const std::string& name,
                      const std::function<const std::vector<std::string>&()>& entries) {
  const std::string exact = folder + name;
  // Only looked at, never opened: opening is the reader's, which refuses
  // what is not a file without waiting on it.
  if (NameIsTaken(exact)) return exact;
  for (const std::string& entry : entries()) {
    if (SameIgnoringCase(entry, name)) return folder + entry;
  }
  return exact;
}

// RemoveEarlierFile with the names in the folder, `listed` before. With the
// name go the temporary files an interrupted write of it left, under the
// writer's temporary names, of any earlier process.
std::string RemoveEarlierFileAmong(const FileCalls& calls, const std::string& folder,
                                   const std::vector<std::string>& listed, std::string_view name) {
  std::vector<std::string> entries;
  for (const std::string& entry : listed) {
    if (SameIgnoringCase(entry, std::string(name)) || IsTemporaryOf(entry, name)) entries.push_back(entry);
  }
  // A folder that cannot be listed may still hold the name itself.
  if (std::find(entries.begin(), entries.end(), name) == entries.end()) entries.emplace_back(name);
  for (const std::string& entry : entries) {
    const std::string path = folder + entry;
    if (!IsRemovable(path)) continue;  // a folder stays; writing the name later fails with its cause
    if (calls.unlink(path.c_str()) != 0 && errno != ENOENT) return FailureText(entry, errno);
  }
  return "";
}

}  // namespace

FileBound BoundOf(FileArea area) { return area == FileArea::Plugin ? kCardBound : kHostFileBound; }

std::vector<std::string> EntriesNamedIgnoringCase(const std::string& folder, const std::string& name) {
  return EntriesWhere(folder, [&](const std::string& entry) { return SameIgnoringCase(entry, name); });
}

std::string FindFileIgnoringCase(const std::string& folder, const std::string& name) {
  std::vector<std::string> entries;
  return FindAmong(folder, name, [&]() -> const std::vector<std::string>& { return entries = EntriesOf(folder); });
}

std::string RemoveEarlierFile(const FileCalls& calls, const std::string& folder, std::string_view name) {
  return RemoveEarlierFileAmong(calls, folder, EntriesOf(folder), name);
}

FilePlatform::~FilePlatform() {
  for (auto& [name, fd] : appending_) writer.calls.close(fd);
}

std::string PluginFolderHint(const std::string& folder) {
  if (!EntriesNamedIgnoringCase(folder, kCardFile).empty()) return "";
  const std::vector<std::string> holding = EntriesWhere(folder, [&folder](const std::string& entry) {
    return entry[0] != '.' && IsFolder(folder + entry) &&
           !EntriesNamedIgnoringCase(folder + entry + "/", kCardFile).empty();
  });
  const auto first = std::min_element(holding.begin(), holding.end(), [](const std::string& a, const std::string& b) {
    return (a == "plugin") != (b == "plugin") ? a == "plugin" : a < b;
  });
  return first == holding.end() ? "" : "; run it in the plugin folder (" + folder + *first + "/)";
}

// Each file is read once, however often the run asks for it, and each
// folder listed once: what a run reads is what it started with.
FileRead FilePlatform::ReadFile(FileArea area, std::string_view name) {
  std::pair<FileArea, std::string> key(area, name);
  if (const auto read = reads_.find(key); read != reads_.end()) return read->second;
  const std::string folder = area == FileArea::HostData ? folder_ + "../data/" : folder_;
  const std::string path = FindAmong(folder, key.second, [&]() -> const std::vector<std::string>& {
    return EntriesListed(folder);
  });
  FileRead read = ReadWholeFile(path, BoundOf(area));
  if (!read) read.cause += PluginFolderHint(folder_);
  reads_.emplace(std::move(key), read);
  return read;
}

const std::vector<std::string>& FilePlatform::EntriesListed(const std::string& folder) {
  auto [entries, first] = listings_.try_emplace(folder);
  if (first) entries->second = EntriesOf(folder);
  return entries->second;
}

void FilePlatform::FailWith(std::string_view name, int error) { Fail(FailureText(name, error)); }

void FilePlatform::LockFolder() {
  if (std::string cause = lock_.Take(folder_); !cause.empty()) Fail(cause);
}

// The folder is listed once for all the names: each name's files are its
// own, so the removal of one leaves the listing right for the others.
void FilePlatform::RemoveEarlierResult(std::string_view name) {
  const std::string cause = RemoveEarlierFileAmong(writer.calls, folder_, EntriesListed(folder_), name);
  if (!cause.empty()) Fail(cause);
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
  const int fd = writer.calls.open(path.c_str(), kOpenEmptiedFile, 0666);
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
