// pugnora-odds: fights a match card many times over without a screen and
// reports how the bout is likely to go.
#include <sys/ioctl.h>
#include <unistd.h>

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "odds_tool.h"
#include "os/locale.h"
#include "os/standard_streams.h"
#include "util/shown_text.h"

namespace {

// The width of standard output when it is a terminal, else 80 columns.
std::size_t OutputColumns() {
  winsize size{};
  if (isatty(STDOUT_FILENO) == 1 && ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) {
    return size.ws_col;
  }
  return 80;
}

}  // namespace

int main(int argc, char** argv) {
  pugnora::GuardStandardDescriptors();
  const std::vector<std::string> args(argv + 1, argv + argc);
  pugnora::odds::Console console;
  console.showProgress = isatty(STDERR_FILENO) == 1;
  console.bars = {OutputColumns(), pugnora::LocaleIsUtf8()};
  int status = pugnora::odds::kExitHostData;
  try {
    status = pugnora::odds::RunOddsTool(args, std::cout, std::cerr, console);
  } catch (const std::exception& e) {
    std::cerr << "pugnora-odds: " << pugnora::ShownText(e.what(), console.bars.utf8) << '\n';
  }
  // A report that did not reach standard output is a failure; one that
  // failed already has said why.
  const std::string cause = pugnora::FinishStandardOutput();
  if (status != pugnora::odds::kExitOk || cause.empty()) return status;
  std::cerr << "pugnora-odds: " << cause << '\n';
  return pugnora::odds::kExitHostData;
}
