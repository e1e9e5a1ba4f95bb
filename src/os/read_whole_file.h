#pragma once
// Inputs read whole from the file system, held to their bounds.
#include <string>

#include "platform/file_read.h"

namespace pugnora {

// The whole content of the file at `path`, links followed (on Windows a
// link or junction is refused). It is opened without blocking, so that a
// FIFO without a writer cannot hold the run, and refused unless it is a
// regular file of at most `bound` bytes.
FileRead ReadWholeFile(const std::string& path, FileBound bound);

}  // namespace pugnora
