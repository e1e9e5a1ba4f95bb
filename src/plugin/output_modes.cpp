#include "plugin/output_modes.h"

#include <string>

#include "page/replay_page.h"
#include "replay/recorded_run.h"
#include "replay/replay_run.h"

namespace pugnora {

int WithoutTerminal(const PluginCommandLine& c, const PluginConsole& console) {
  if (console.outputClosed) return EndStandardOutput(console, 1, "");
  std::string cause;
  int status = 0;
  if (!c.pagePath.empty()) {
    status = WriteReplayPage(c.replayPath, c.pagePath, console.out, cause);
  } else if (c.replayPath.empty()) {
    status = RunWithoutTerminal(BoutSeed(c), c.acceptOvertime, console.out, cause);
  } else {
    status = PrintReplayTranscript(c.replayPath, console.out, cause);
  }
  return EndStandardOutput(console, status, cause);
}

}  // namespace pugnora
