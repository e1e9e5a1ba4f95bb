#pragma once
// Where a run finds the match card and the host's data folder when they are
// not the plugin's own "card.cnf" and "../data/": the programs around the
// plugin read them from folders given on their command lines, so that no
// thread needs to change directory.
#include <string>
#include <string_view>

#include "platform/file_read.h"
#include "platform/platform.h"

namespace pugnora {

struct HostFolders {
  std::string cardPath = "./card.cnf";
  std::string dataDir = "../data";
};

// The whole content of the file the plugin would read as `name` in `area`,
// looked up in `folders` the way the plugin looks it up in its own folders;
// nothing when it cannot be read, with the cause naming the path as given.
FileRead ReadFromFolders(const HostFolders& folders, FileArea area, std::string_view name);

// The hint for a data folder given or defaulted that does not hold the
// host's files where the card's own ../data does: "; D, the card's own
// ../data, holds ZEB's files: give --data D". Empty otherwise.
std::string DataFolderHint(const HostFolders& folders);

}  // namespace pugnora
