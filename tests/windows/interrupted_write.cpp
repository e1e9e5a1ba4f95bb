// interrupted-write FOLDER: writes FOLDER\plugin.win whole, as the plugin
// does, but its write says "writing" and waits for Ctrl+C, which must take
// the pending temporary file with it.
#include <windows.h>

#include <cstdio>
#include <string>

#include "os/whole_file.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  pugnora::WholeFileWriter writer;
  writer.calls.write = [](int, const void*, std::size_t) -> ssize_t {
    std::puts("writing");
    std::fflush(stdout);
    Sleep(60000);
    return -1;
  };
  writer.Write({std::string(argv[1]) + "\\", "plugin.win"}, " 1 \r\n");
  std::puts("the write was not interrupted");
  return 1;
}
