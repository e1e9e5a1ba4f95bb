// interrupted-write [--held] FOLDER: writes FOLDER\plugin.win whole, as the
// plugin does, but its write says "writing" and waits for Ctrl+C, which
// must take the pending temporary file with it. With --held, Ctrl+C is held
// back as the bridge holds it: the write goes on once Ctrl+C has come and
// completes, and only then does the program end as Ctrl+C ends it.
#include <windows.h>

#include <cstdio>
#include <optional>
#include <string>

#include "os/stop_signals.h"
#include "os/whole_file.h"

int main(int argc, char** argv) {
  const bool held = argc == 3 && std::string(argv[1]) == "--held";
  if (argc != 2 && !held) return 2;
  std::optional<pugnora::HeldStopSignals> stops;
  if (held) stops.emplace();
  pugnora::WholeFileWriter writer;
  const auto write = writer.calls.write;
  writer.calls.write = [&](int fd, const void* bytes, std::size_t size) -> ssize_t {
    std::puts("writing");
    std::fflush(stdout);
    if (!held) {
      Sleep(60000);
      return -1;
    }
    while (stops->Stop() == 0) Sleep(10);
    return write(fd, bytes, size);
  };
  const pugnora::WriteFailure failure = writer.Write({std::string(argv[argc - 1]) + "\\", "plugin.win"}, " 1 \r\n");
  if (held) {
    std::printf("written, error %d\n", failure.error);
    std::fflush(stdout);
    stops->EndAsStopped();
  }
  std::puts("the write was not interrupted");
  return 1;
}
