#pragma once
// System calls of a file writer made to fail, one step at a time, for the
// tests of what each failure leaves behind.
#include <sys/types.h>

#include <cerrno>
#include <cstddef>
#include <functional>
#include <memory>

#include "fail_once.h"
#include "os/whole_file.h"

namespace pugnora::testing {

// The next write takes only the first half of its bytes; the one after it
// finds the disk full.
inline void ShortWriteThenFull(FileCalls& calls) {
  auto count = std::make_shared<int>(0);
  calls.write = [real = calls.write, count](int fd, const void* bytes, std::size_t size) -> ssize_t {
    if (++*count == 1) return real(fd, bytes, size / 2);
    if (*count == 2) {
      errno = ENOSPC;
      return -1;
    }
    return real(fd, bytes, size);
  };
}

// A close that reports what a network file system may report only then,
// after closing the file as every close does.
inline void CloseThenQuotaExceeded(FileCalls& calls) {
  calls.close = [real = calls.close](int fd) {
    real(fd);
    errno = EDQUOT;
    return -1;
  };
}

}  // namespace pugnora::testing
