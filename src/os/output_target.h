#pragma once
// How the bytes of a file the user names reach it on this system, as
// os/output_file.h tells.
#include <string>
#include <string_view>

#include "os/whole_file.h"

namespace pugnora {

// Writes `bytes` to `path` with `writer`: 0, or the system's error.
int WriteTo(WholeFileWriter& writer, const std::string& path, std::string_view bytes);

}  // namespace pugnora
