#pragma once
// Files of a real run: the plugin's folder and the host's data folder
// beside it, found the way a DOS host left them.
#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "os/folder_lock.h"
#include "platform/file_read.h"
#include "platform/platform.h"

namespace pugnora {

class PendingTemporary;

// The path of `name` in `folder` (empty, or ending in '/'): as given when
// the name is there, else the first entry matching it ignoring case (host
// folders copied from DOS often hold upper-case names), else as given, so
// that opening it names the file and why it is not there.
std::string FindFileIgnoringCase(const std::string& folder, const std::string& name);
// The names of the entries of `folder` that match `name` ignoring case;
// none when the folder cannot be listed.
std::vector<std::string> EntriesNamedIgnoringCase(const std::string& folder, const std::string& name);
// How much a file of `area` may hold: the plugin's folder holds the card.
FileBound BoundOf(FileArea area);

// The system calls the result files are written and removed with, one
// member each, so that a test can make any one step fail. Each returns what
// the system call does and leaves errno as it does.
struct ResultFileCalls {
  std::function<int(const char* path, int flags)> open;  // mode 0666 less the umask
  std::function<ssize_t(int fd, const void* bytes, std::size_t size)> write;
  std::function<int(int fd)> fsync;
  std::function<int(int fd)> close;
  std::function<int(const char* from, const char* to)> rename;
  std::function<int(const char* path)> unlink;
};
ResultFileCalls SystemFileCalls();

// Reads and writes files relative to the plugin's folder: `folder`, empty
// for the current one or ending in '/', with the host's data in ../data/
// beside it.
class FilePlatform : public Platform {
 public:
  explicit FilePlatform(bool drawing = true, std::string folder = "") : Platform(drawing), folder_(std::move(folder)) {}
  ~FilePlatform() override;

  ResultFileCalls calls = SystemFileCalls();

  FileRead ReadFile(FileArea area, std::string_view name) override;
  void LockFolder() override;
  void RemoveEarlierResult(std::string_view name) override;
  void WriteResultText(std::string_view name, std::string_view text) override;
  void CreateResultFile(std::string_view name) override;
  void WriteResultLine(std::string_view name, std::string_view line) override;

 private:
  // Fails with the file's name and the system's text for `error`.
  [[noreturn]] void FailWith(std::string_view name, int error);
  // All of `bytes`; 0, or the error that stopped it.
  int WriteAll(int fd, std::string_view bytes);
  int CreateTemporaryFor(std::string_view name, PendingTemporary& temporary);
  void SyncFolder();

  std::string folder_;
  std::map<std::string, int, std::less<>> appending_;  // files written in steps, by name
  unsigned temporaries_ = 0;
  FolderLock lock_;
};

// The plugin's writer of whole files in `folder` (empty, or ending in '/')
// for the programs around it; no bout runs on it.
class FileWriter final : public FilePlatform {
 public:
  explicit FileWriter(std::string folder) : FilePlatform(false, std::move(folder)) {}
  void Pause(float) override {}
  float RandomFraction() override { return 0; }

 protected:
  std::string PollKeyboard() override { return {}; }
  std::string WaitForKeyboard() override { return {}; }
};

}  // namespace pugnora
