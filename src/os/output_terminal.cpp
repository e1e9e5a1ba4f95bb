/*
 * Asks about the process's own descriptors, so redirected output is no terminal.
 */
#include "os/output_terminal.h"

#include <sys/ioctl.h>
#include <unistd.h>

namespace pugnora {

std::optional<std::size_t> OutputTerminalColumns() {
  winsize size{};
  // A terminal that reports zero columns counts as one of no known width.
  if (isatty(STDOUT_FILENO) == 1 && ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) {
    return size.ws_col;
  }
  return std::nullopt;
}

bool ErrorIsTerminal() { return isatty(STDERR_FILENO) == 1; }

}  // namespace pugnora
