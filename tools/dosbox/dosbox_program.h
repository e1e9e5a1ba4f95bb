#pragma once
// DOSBox for Windows, as the start finds it, tells it what to run and
// starts it: where it is installed, the player's own configuration, the
// paths as DOSBox reads them, and its process.
#include <windows.h>

#include <string>
#include <vector>

namespace pugnora::dosbox {

// The folders DOSBox's installer uses: Program Files (x86), Program Files
// and the user's own programs, each ending in '\\'.
std::vector<std::string> InstallFolders();
// DOSBox's program: DOSBox.exe on PATH, else that of the DOSBox* folder of
// `installFolders` that sorts last (DOSBox-0.74-3 after DOSBox-0.74-2),
// the first folder first; "" when there is none.
std::string FindDosbox(const std::vector<std::string>& installFolders);

// Where DOSBox keeps the user's configuration (%LOCALAPPDATA%\DOSBox\).
std::string ConfigurationsFolder();
// The configuration DOSBox itself reads for the program `dosbox` when it
// is given none: dosbox-VERSION.conf in `configurations` for the version
// its folder names (DOSBox-0.74-3), else the dosbox-*.conf there written
// last; "" when there is none.
std::string UserConfiguration(const std::string& dosbox, const std::string& configurations);

// What the bridge needs of DOSBox, after the player's own configuration:
// ZEB's folder `zebdir` (as DOSBox reads it) on C:, where the player's own
// C: gives way to it, and ZEB's program `host` run there; DOSBox exits
// with it. CR LF lines.
std::string BridgeConfiguration(const std::string& zebdir, const std::string& host);

// `path` in the bytes DOSBox reads a path in, the system's ANSI code page;
// its short name where it holds a letter the code page lacks. "" when it
// has neither.
std::string InDosboxCodePage(const std::string& path);

// A program started in a console of its own, so that Ctrl+C in this one
// never reaches it.
class StartedProgram {
 public:
  StartedProgram() = default;
  ~StartedProgram();
  StartedProgram(const StartedProgram&) = delete;
  StartedProgram& operator=(const StartedProgram&) = delete;

  // Starts `program` with the command line `commandLine` (in the ANSI code
  // page, as InDosboxCodePage gives paths) in the folder `folder`: "" or
  // the cause.
  std::string Start(const std::string& program, const std::string& commandLine, const std::string& folder);
  bool Running() const;

 private:
  HANDLE process_ = nullptr;
};

}  // namespace pugnora::dosbox
