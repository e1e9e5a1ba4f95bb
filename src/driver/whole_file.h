#pragma once
// Files that the programs write for people, whole, as the plugin writes its
// result files.
#include <iosfwd>
#include <string>

namespace pugnora {

// Writes `text` whole at `path`: under a temporary name in the same folder,
// then renamed over it. The cause of a failure, naming the path, or empty.
std::string WriteWholeFile(const std::string& path, const std::string& text);

// The same, or `text` on standard output `out` when `path` is "-"; `what`
// names the text in the cause of a failure there.
std::string WriteWholeFileOrOutput(const std::string& path, const std::string& text, std::ostream& out,
                                   const std::string& what);

}  // namespace pugnora
