#pragma once
// Inputs read whole from the file system, held to their bounds.
#include <string>

#include "platform/file_read.h"

namespace pugnora {

// Whether a link under the name is read through. A file that another
// program hands over in a shared folder is read only where it lies: a link
// planted under its name could point anywhere the reader may read.
enum class Links { Followed, Refused };

// The whole content of the file at `path` (on Windows a link or junction is
// always refused). It is opened without blocking, so that a FIFO without a
// writer cannot hold the run, and refused unless it is a regular file of at
// most `bound` bytes.
FileRead ReadWholeFile(const std::string& path, FileBound bound, Links links = Links::Followed);

// The same of the file open as `fd`, from its start, named `path` in a
// refusal; `fd` stays open.
FileRead ReadOpenFile(int fd, const std::string& path, FileBound bound);

// The POSIX side's own: the flags that open a file for ReadOpenFile, and
// why a file could not be opened so (the system's reason for `error`, a
// link refused named as one). The Windows side opens its files its own way.
int ReadingFlags(Links links);
std::string OpeningRefusal(int error, Links links);

}  // namespace pugnora
