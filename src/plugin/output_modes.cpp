/*
 * Runs the modes that print instead of drawing, and ends each run through EndStandardOutput, which
 * takes the status and the cause. WithoutTerminal picks one of three jobs from the paths on the
 * command line, while ListHistory prints what KeptBouts finds in a plugin folder's history.
 */
#include "plugin/output_modes.h"

#include <string>
#include <vector>

#include "cli/command_line.h"
#include "os/paths.h"
#include "page/replay_page.h"
#include "replay/bout_history.h"
#include "replay/recorded_run.h"
#include "replay/replay_run.h"

namespace pugnora {

int WithoutTerminal(const PluginCommandLine& c, const PluginConsole& console) {
  if (console.outputClosed) return EndStandardOutput(console, 1, "");
  std::string cause;
  int status = 0;
  // The page is tested first because --html comes with a replay path too, which would otherwise
  // lead to the transcript.
  if (!c.pagePath.empty()) {
    status = WriteReplayPage(c.replayPath, c.pagePath, console.out, cause);
  } else if (c.replayPath.empty()) {
    std::vector<std::string> notes;
    status = RunWithoutTerminal(BoutSeed(c), c.acceptOvertime, console.out, cause, notes);
    for (const std::string& note : notes) TellCause(console.err, note);
  } else {
    status = PrintReplayTranscript(c.replayPath, console.out, cause);
  }
  return EndStandardOutput(console, status, cause);
}

int ListHistory(const std::string& folder, const PluginConsole& console) {
  if (!folder.empty() && !IsFolder(folder)) {
    TellLine(console.err, "--history: no folder '" + folder + "' (see --help)");
    return kExitCommandLine;
  }
  if (console.outputClosed) return EndStandardOutput(console, 1, "");
  const std::string history = PluginFolder(folder) + kHistoryFolder + "/";
  // A missing history is no failure: the note goes to standard error, so the list on standard
  // output stays free of it, and the status is still 0.
  if (!IsFolder(history)) TellLine(console.err, "no bout is kept in " + history + " yet");
  for (const KeptBout& bout : KeptBouts(history)) {
    console.out << bout.when + "  " +
                       (bout.fault.empty() ? bout.fighters + "  " + bout.result + "  " + bout.replay : bout.fault) +
                       "\n";
  }
  return EndStandardOutput(console, 0, "");
}

}  // namespace pugnora
