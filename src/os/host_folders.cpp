#include "os/host_folders.h"

#include "os/file_platform.h"
#include "os/paths.h"
#include "os/read_whole_file.h"

namespace pugnora {

FileRead ReadFromFolders(const HostFolders& folders, FileArea area, std::string_view name) {
  std::string path;
  if (area == FileArea::HostData) {
    path = FindFileIgnoringCase(AsFolderPrefix(folders.dataDir), std::string(name));
  } else {
    const std::size_t folderLength = FolderPartLength(folders.cardPath);
    const std::string folder = folders.cardPath.substr(0, folderLength);
    const std::string card = folders.cardPath.substr(folderLength);
    path = FindFileIgnoringCase(folder, name == kCardFile ? card : std::string(name));
  }
  return ReadWholeFile(path, BoundOf(area));
}

}  // namespace pugnora
