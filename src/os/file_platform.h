#pragma once
// Files of a real run: the plugin's folder and the host's data folder
// beside it, found the way a DOS host left them.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "os/folder_lock.h"
#include "os/whole_file.h"
#include "platform/file_read.h"
#include "platform/platform.h"

namespace pugnora {

// The path of `name` in `folder` (empty, or ending in '/'): as given when
// the name is there, else the first entry matching it ignoring case (host
// folders copied from DOS often hold upper-case names), else as given, so
// that opening it names the file and why it is not there.
std::string FindFileIgnoringCase(const std::string& folder, const std::string& name);
// The names of the entries of `folder` that match `name` ignoring case;
// none when the folder cannot be listed.
std::vector<std::string> EntriesNamedIgnoringCase(const std::string& folder, const std::string& name);
// The hint for a run in a folder (empty, or ending in '/') that holds no
// match card where a folder in it does, plugin/ before the others: ";
// run it in the plugin folder (FOLDERplugin/)". Empty otherwise.
std::string PluginFolderHint(const std::string& folder);
// How much a file of `area` may hold: the plugin's folder holds the card.
FileBound BoundOf(FileArea area);
// Removes with `calls` what an earlier run left under `name` in `folder`
// (empty, or ending in '/'), as Platform::RemoveEarlierResult does; the
// cause of a failure, or "".
std::string RemoveEarlierFile(const FileCalls& calls, const std::string& folder, std::string_view name);

// Reads and writes files relative to the plugin's folder: `folder`, empty
// for the current one or ending in '/', with the host's data in ../data/
// beside it.
class FilePlatform : public Platform {
 public:
  explicit FilePlatform(bool drawing = true, std::string folder = "") : Platform(drawing), folder_(std::move(folder)) {}
  ~FilePlatform() override;

  // Writes the whole files; its system calls are this platform's for every
  // file.
  WholeFileWriter writer;
  // The plugin's folder, as given.
  const std::string& FolderPath() const { return folder_; }

  // A file that cannot be read says where the plugin's folder may be, as
  // PluginFolderHint does.
  FileRead ReadFile(FileArea area, std::string_view name) override;
  void LockFolder() override;
  void RemoveEarlierResult(std::string_view name) override;
  void WriteResultText(std::string_view name, std::string_view text) override;
  void CreateResultFile(std::string_view name) override;
  void WriteResultLine(std::string_view name, std::string_view line) override;

 private:
  // Fails with the file's name and the system's text for `error`.
  [[noreturn]] void FailWith(std::string_view name, int error);
  // The names in `folder` (as ReadFile and the clean-up name it), listed
  // the first time this run asks.
  const std::vector<std::string>& EntriesListed(const std::string& folder);

  std::string folder_;
  std::map<std::pair<FileArea, std::string>, FileRead> reads_;  // every file read, as it was read
  std::map<std::string, std::vector<std::string>> listings_;    // every folder listed, by path
  std::map<std::string, int, std::less<>> appending_;  // files written in steps, by name
  FolderLock lock_;
};

}  // namespace pugnora
