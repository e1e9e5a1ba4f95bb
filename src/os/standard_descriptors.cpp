#include "os/standard_descriptors.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace pugnora {

namespace {

bool IsOpen(int fd) { return fcntl(fd, F_GETFD) != -1 || errno != EBADF; }

}  // namespace

bool OpenMissingStandardDescriptors() {
  bool outputMissing = false;
  for (int fd = 0; fd <= 2; ++fd) {
    if (IsOpen(fd)) continue;
    if (fd == STDOUT_FILENO) outputMissing = true;
    // The lowest free descriptor is the one that is missing.
    const int opened = open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (opened != fd) _exit(127);  // not even /dev/null: nothing safe is left to do
  }
  return outputMissing;
}

// The bytes as given: the system does not say what they are.
std::vector<std::string> ArgumentsOf(int argc, char** argv) { return {argv + 1, argv + argc}; }

}  // namespace pugnora
