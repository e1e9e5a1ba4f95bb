#include "os/standard_descriptors.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdlib>

#include "windows/system_text.h"

namespace pugnora {

// Every stream in binary mode: the bytes the programs write are the bytes
// that arrive, with no LF made CR LF (the result files carry their own CR
// LF) and no Ctrl+Z taken for the end of a card read from standard input.
bool OpenMissingStandardDescriptors() {
  bool outputMissing = false;
  for (int fd = 0; fd <= 2; ++fd) {
    if (_get_osfhandle(fd) < 0) {
      if (fd == 1) outputMissing = true;
      const int opened = _open("NUL", fd == 0 ? _O_RDONLY : _O_WRONLY);
      if (opened < 0 || (opened != fd && _dup2(opened, fd) != 0)) std::_Exit(127);
      if (opened != fd) _close(opened);
    }
    _setmode(fd, _O_BINARY);
  }
  return outputMissing;
}

// As the system holds them, in UTF-16, so that a path in any script is the
// user's own text; the C library's argv has them in the code page of the
// moment, with what it cannot show lost.
std::vector<std::string> ArgumentsOf(int argc, char** argv) {
  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) return {argv + 1, argv + argc};
  std::vector<std::string> args;
  for (int i = 1; i < count; ++i) args.push_back(Utf8(wide[i]));
  LocalFree(wide);
  return args;
}

}  // namespace pugnora
