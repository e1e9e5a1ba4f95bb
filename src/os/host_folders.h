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

}  // namespace pugnora
