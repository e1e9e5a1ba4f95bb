#include "os/host_folders.h"

#include "os/file_platform.h"
#include "os/read_whole_file.h"

namespace pugnora {

namespace {

std::string AsFolder(std::string dir) {
  if (!dir.empty() && dir.back() != '/') dir += '/';
  return dir;
}

}  // namespace

FileRead ReadFromFolders(const HostFolders& folders, FileArea area, std::string_view name) {
  std::string path;
  if (area == FileArea::HostData) {
    path = FindFileIgnoringCase(AsFolder(folders.dataDir), std::string(name));
  } else {
    const std::size_t slash = folders.cardPath.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : folders.cardPath.substr(0, slash + 1);
    const std::string card = slash == std::string::npos ? folders.cardPath : folders.cardPath.substr(slash + 1);
    path = FindFileIgnoringCase(folder, name == kCardFile ? card : std::string(name));
  }
  return ReadWholeFile(path, BoundOf(area));
}

}  // namespace pugnora
