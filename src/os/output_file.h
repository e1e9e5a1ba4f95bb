#pragma once
// The files the programs around the plugin write where their user names
// them (a card made, a replay of a told bout). The plugin's own result
// files are not written here: their names are removed at the start and
// never written through.
#include <iosfwd>
#include <string>
#include <string_view>

namespace pugnora {

// Writes `bytes` to `path`. A new name, or a regular file, is replaced
// whole: a new file beside it (with the replaced file's permissions) is
// written, put on the disk and renamed over it, so that no reader sees it
// half written. A symbolic link is followed and what it names is replaced
// so; the link stays. A device or FIFO that is there is written into as cp
// writes into one, never replaced: a FIFO waits for its reader. The cause
// of a failure, naming `path` as given, with the system's reason; empty
// when the bytes are written.
std::string WriteOutputFile(const std::string& path, std::string_view bytes);
// The same, or `bytes` on standard output `out` when `path` is "-"; `what`
// names the text in the cause of a failure there.
std::string WriteOutputFileOrStream(const std::string& path, std::string_view bytes, std::ostream& out,
                                    const std::string& what);

}  // namespace pugnora
