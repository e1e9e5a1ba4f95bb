#pragma once
// Paths as the system resolves them.
#include <optional>
#include <string>

namespace pugnora {

// Whether `path` names a folder, a link to one included.
bool IsFolder(const std::string& path);
// Whether `path` names a regular file, a link to one included.
bool IsFile(const std::string& path);

// The absolute path of `path` with every link, "." and ".." resolved;
// nothing when it cannot be resolved.
std::optional<std::string> RealPath(const std::string& path);

// Makes the folder `path` where there is none: "" when a folder is there
// now, else the cause, naming `path`.
std::string MakeFolder(const std::string& path);

}  // namespace pugnora
