#pragma once
// Paths as the system resolves them.
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

namespace pugnora {

// How long the folder part of `path` is: up to and with its last separator
// ('/'; on Windows also '\\' and a drive's ':'), 0 when it has none.
std::size_t FolderPartLength(const std::string& path);
// `folder` as the start of the paths of names in it: empty for the current
// one, else ending in a separator (the system's own when it had none).
std::string AsFolderPrefix(std::string folder);
// The plugin folder as the platform takes it: empty for the current one,
// else ending in a separator.
inline std::string PluginFolder(std::string folder) {
  if (folder.empty() || folder == ".") return "";
  return AsFolderPrefix(std::move(folder));
}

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
