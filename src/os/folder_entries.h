#pragma once
// The entries of a folder as the system lists them, and what a name in it
// is, without following a link.
#include <functional>
#include <string>
#include <vector>

namespace pugnora {

// The names of the entries of `folder` (empty for the current one, or
// ending in a separator) for which `wanted` holds; none when the folder
// cannot be listed.
std::vector<std::string> EntriesWhere(const std::string& folder,
                                      const std::function<bool(const std::string&)>& wanted);
// Whether anything is under `path`, a link (even a dangling one) included.
bool NameIsTaken(const std::string& path);
// Whether `path` is a name an earlier run left that the clean-up may take
// away: a file, or a link, which is removed without touching what it
// points to.
bool IsRemovable(const std::string& path);

}  // namespace pugnora
