/*
 * Turns the card's path and the data folder into paths of files, to read them or to explain a data
 * folder that lacks the host's files. Both uses look names up ignoring case. The reading goes by
 * area, while the hint compares two folders with the same test.
 */
#include "os/host_folders.h"

#include <filesystem>

#include "os/file_platform.h"
#include "os/paths.h"
#include "os/read_whole_file.h"

namespace pugnora {

namespace {

// Whether `dir` holds the host's files: plgcvrs.dat, read first of them.
bool HoldsHostData(const std::string& dir) {
  return IsFile(FindFileIgnoringCase(AsFolderPrefix(dir), "plgcvrs.dat"));
}

}  // namespace

FileRead ReadFromFolders(const HostFolders& folders, FileArea area, std::string_view name) {
  std::string path;
  if (area == FileArea::HostData) {
    path = FindFileIgnoringCase(AsFolderPrefix(folders.dataDir), std::string(name));
  } else {
    // With the card at "x/my.cnf", kCardFile is looked up as "my.cnf" in "x/", and another name is
    // looked up as itself beside it.
    const std::size_t folderLength = FolderPartLength(folders.cardPath);
    const std::string folder = folders.cardPath.substr(0, folderLength);
    const std::string card = folders.cardPath.substr(folderLength);
    path = FindFileIgnoringCase(folder, name == kCardFile ? card : std::string(name));
  }
  return ReadWholeFile(path, BoundOf(area));
}

std::string DataFolderHint(const HostFolders& folders) {
  // Worked out on the text alone: "a/b/card.cnf" gives "a/data", and "./card.cnf" gives "../data".
  const std::filesystem::path beside =
      (std::filesystem::path(folders.cardPath).parent_path() / ".." / "data").lexically_normal();
  const std::string dir = beside.empty() ? "." : beside.string();
  if (HoldsHostData(folders.dataDir) || !HoldsHostData(dir)) return "";
  return "; " + dir + ", the card's own ../data, holds ZEB's files: give --data " + dir;
}

}  // namespace pugnora
