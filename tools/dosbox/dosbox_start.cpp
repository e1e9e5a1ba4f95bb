/*
 * Turns the parsed command line into one of two actions: copying pugnora.com into ZEB's plugin
 * folder, or starting DOSBox and serving the bridge in this console. ReadStartCommandLine only
 * records what was asked, its error included, and RunStart acts on it. Both actions begin with
 * FindInstallation, whose result gives them the resolved folders. The helpers give up by throwing
 * ProgramEnd through Fail; RunStart catches it and makes it one line on the error stream and an
 * exit status. Play makes its checks of the installation and the console before it starts DOSBox.
 */
#include "dosbox_start.h"

#include <windows.h>

#include <filesystem>
#include <optional>
#include <system_error>

#include "dosbox_program.h"
#include "os/folder_entries.h"
#include "os/paths.h"
#include "os/read_whole_file.h"
#include "os/stop_signals.h"
#include "os/whole_file.h"
#include "platform/platform.h"
#include "plugin/bridge_modes.h"
#include "util/plain_text.h"
#include "windows/system_text.h"

namespace pugnora::dosbox {

namespace {

constexpr const char* kProgram = "pugnora-dosbox";
constexpr int kExitFailed = 1;
// A .COM program is one segment at most.
constexpr FileBound kStubBound = {65280, "pugnora.com"};

void Tell(std::ostream& stream, const std::string& line) { stream << std::string(kProgram) + ": " + line + "\n"; }

// Throws instead of exiting, so that destructors on the way out still run, RunFolder's among them.
[[noreturn]] void Fail(const std::string& cause, int status = kExitFailed) { throw ProgramEnd{status, cause}; }

// ZEB's installation as the command line names it.
struct Installation {
  std::string zebdir;  // as the system resolves it
  std::string plugin;  // ending in '\\'
};

// The checks go from the outer folder inwards, so a wrong ZEBDIR is told as such before the plugin
// folder is looked for and --plugin is blamed.
Installation FindInstallation(const StartCommandLine& c) {
  if (!IsFolder(c.zebdir)) Fail("no folder " + c.zebdir);
  Installation zeb;
  zeb.zebdir = RealPath(c.zebdir).value_or(c.zebdir);
  const std::string zebdir = AsFolderPrefix(zeb.zebdir);
  const std::string data = zebdir + "data";
  if (!IsFolder(data)) Fail(zeb.zebdir + " holds no data folder: not a ZEB installation");
  if (!IsFile(data + "\\plgcvrs.dat")) Fail(data + " holds no plgcvrs.dat: not a ZEB installation");
  if (!IsFolder(zebdir + c.plugin)) Fail(zeb.zebdir + " holds no plugin folder " + c.plugin + " (see --plugin)");
  zeb.plugin = AsFolderPrefix(zebdir + c.plugin);
  return zeb;
}

// pugnora.com beside this program, as the zip lays them out.
std::string StubImage() {
  // GetModuleFileNameW returns the buffer's full size when it had to cut the path, so only a
  // smaller length is a whole name. Otherwise the room doubles, from MAX_PATH's 260 to 520, then
  // 1040.
  std::wstring self(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size()));
    if (length < self.size()) {
      self.resize(length);
      break;
    }
    self.resize(self.size() * 2);
  }
  const std::string program = Utf8(self);
  return program.substr(0, FolderPartLength(program)) + "pugnora.com";
}

// The end of what went to standard output: the status, or 1 when it did not
// get there.
int EndOutput(const PluginConsole& console, int status) {
  // A cause replaces the status passed in, so a caller never sees 0 for output that was lost.
  if (const std::string cause = console.finishOutput(); !cause.empty()) {
    Tell(console.err, cause);
    return kExitFailed;
  }
  return status;
}

int InstallStub(const StartCommandLine& c, const Installation& zeb, const PluginConsole& console) {
  const std::string image = StubImage();
  // The image is read whole before the writer touches the plugin folder: when it cannot be read, a
  // stub already installed there stays as it was.
  const FileRead stub = ReadWholeFile(image, kStubBound);
  if (!stub) Fail("no pugnora.com: " + stub.cause);
  WholeFileWriter writer;
  if (const WriteFailure failure = writer.Write({zeb.plugin, c.stub}, *stub)) {
    Fail("cannot copy pugnora.com into " + zeb.plugin + ": " + FailureText(c.stub, failure.error));
  }
  Tell(console.out, "pugnora.com copied into " + zeb.plugin + " as " + c.stub);
  return EndOutput(console, 0);
}

// The stub ZEB starts is there, and this pugnora's where the image is.
void CheckStub(const StartCommandLine& c, const Installation& zeb) {
  const std::string installed = zeb.plugin + c.stub;
  if (!IsFile(installed)) {
    Fail(zeb.plugin + " holds no " + c.stub + ": copy pugnora.com there under the name ZEB starts, or use --install-stub");
  }
  const FileRead image = ReadWholeFile(StubImage(), kStubBound);
  // With no image to compare against, the installed stub is accepted on its presence alone.
  if (!image) return;
  const FileRead stub = ReadWholeFile(installed, kStubBound);
  // The contents are compared, not a version; an installed stub that cannot be read counts as
  // different.
  if (!stub || *stub != *image) Fail(installed + " is not this pugnora's pugnora.com: use --install-stub to replace it");
}

std::string Dosbox(const StartCommandLine& c) {
  // A program named with --dosbox is used or refused; the search never steps in for it.
  if (!c.dosbox.empty()) {
    if (!IsFile(c.dosbox)) Fail("no DOSBox at " + c.dosbox + " (see --dosbox)");
    return c.dosbox;
  }
  const std::string found = FindDosbox(InstallFolders());
  if (found.empty()) Fail("no DOSBox found in Program Files: install DOSBox, or name its program with --dosbox");
  return found;
}

// `path` as DOSBox reads it.
std::string ForDosbox(const std::string& path) {
  // Play sends ZEB's folder, DOSBox's program and both configurations through here, so a path
  // without a usable spelling ends the run before DOSBox starts.
  const std::string bytes = InDosboxCodePage(path);
  if (bytes.empty()) Fail("DOSBox cannot read the path " + path + ": it has no name in the system's code page");
  return bytes;
}

// A folder of this run's own in the user's temporary folder, for the
// configuration the bridge gives DOSBox, removed when the run ends.
class RunFolder {
 public:
  // One an earlier run of the same process number left goes first.
  RunFolder() {
    std::error_code error;
    path_ = std::filesystem::temp_directory_path(error) / ("pugnora-dosbox-" + std::to_string(GetCurrentProcessId()));
    // Without a temporary folder path_ is only a relative name, and removing it would act on the
    // current folder.
    if (!error) Remove();
    // create_directories returns false for a folder that already exists, so a leftover that Remove
    // could not delete ends the run too instead of being reused.
    if (error || !std::filesystem::create_directories(path_, error)) {
      Fail("cannot make a folder for DOSBox's configuration in " + Utf8(path_.parent_path().wstring()));
    }
  }
  ~RunFolder() { Remove(); }
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;
  std::string Prefix() const { return AsFolderPrefix(Utf8(path_.wstring())); }
  // Errors are dropped because the destructor calls this as well. A second call finds nothing and
  // does no harm, which lets Play remove the folder early.
  void Remove() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

 private:
  std::filesystem::path path_;
};

int Play(const StartCommandLine& c, const Installation& zeb, const PluginConsole& console) {
  if (!IsFile(AsFolderPrefix(zeb.zebdir) + c.host)) Fail(zeb.zebdir + " holds no " + c.host + " (see --host)");
  CheckStub(c, zeb);
  const std::string dosbox = Dosbox(c);
  // The bridge runs in this console: without one, DOSBox would run alone.
  if (const std::string unavailable = Terminal::Unavailable(); !unavailable.empty()) {
    Fail(unavailable + ", where the bridge runs", kExitCommandLine);
  }
  if (!c.conf.empty() && !IsFile(c.conf)) Fail("no DOSBox configuration " + c.conf + " (see --conf)");
  // An empty result is no error: DOSBox is then given the bridge's configuration alone.
  const std::string players = c.conf.empty() ? UserConfiguration(dosbox, ConfigurationsFolder()) : c.conf;
  const std::string zebdir = ForDosbox(zeb.zebdir);
  RunFolder run;
  const std::string bridges = run.Prefix() + "pugnora.conf";
  WholeFileWriter writer;
  if (const WriteFailure failure = writer.Write({run.Prefix(), "pugnora.conf"}, BridgeConfiguration(zebdir, c.host))) {
    Fail(FailureText(bridges, failure.error));
  }
  // The line becomes "DOSBox.exe" -conf "the player's" -conf "pugnora.conf", each with its full
  // path. Given a -conf, DOSBox no longer looks up the user's file itself, so that file must be
  // named, and first, for the bridge's lines to come after it.
  std::string line = DoubleQuoted(ForDosbox(dosbox));
  if (!players.empty()) line += " -conf " + DoubleQuoted(ForDosbox(players));
  line += " -conf " + DoubleQuoted(ForDosbox(bridges));
  StartedProgram started;
  if (const std::string cause = started.Start(dosbox, line, dosbox.substr(0, FolderPartLength(dosbox)));
      !cause.empty()) {
    Fail(cause);
  }
  PluginCommandLine bridge;
  bridge.bridgeFolder = zeb.plugin;
  bridge.dosScreen = c.dosScreen;
  // From here Ctrl+C is asked for through Stop(), so Play still gets to its clean-up and last
  // message.
  HeldStopSignals signals;
  // When DOSBox exits, the bridge ends with it, telling the bouts it fought.
  const int status =
      ServeBridge(bridge, console, [&] { return signals.Stop() != 0 || !started.Running(); });
  // Done before EndAsStopped, since a process ended there would not run the destructor.
  run.Remove();
  // DOSBox having exited is the normal end: 0 whatever ServeBridge returned, even when Ctrl+C came
  // too.
  if (!started.Running()) return 0;
  Tell(console.err, "the bridge has ended; DOSBox goes on, but ZEB's bouts are not fought until it runs again");
  if (signals.Stop() != 0) signals.EndAsStopped();
  return status;
}

}  // namespace

StartCommandLine ReadStartCommandLine(const std::vector<std::string>& args) {
  StartCommandLine c;
  CLI::App app{kProgram};
  SetUpCommandLine(app, c.flags);
  app.add_flag("--install-stub", c.installStub);
  app.add_flag("--dos-screen", c.dosScreen);
  AddText(app, "--conf", "FILE", "a file", c.conf);
  AddText(app, "--dosbox", "PROGRAM", "a program", c.dosbox);
  AddText(app, "--host", "PROGRAM", "a program", c.host);
  AddText(app, "--plugin", "FOLDER", "a folder", c.plugin);
  AddText(app, "--stub", "NAME", "a name", c.stub);
  app.add_option("ZEBDIR", c.zebdir);
  c.error = ParseArguments(app, args, c.flags.help);
  // Help and version need no ZEBDIR, so they leave before it is demanded.
  if (!c.error.empty() || c.flags.help || c.flags.version) return c;
  if (c.zebdir.empty()) {
    c.error = "no ZEBDIR";
  } else if (c.installStub && c.dosScreen) {
    c.error = "--install-stub starts nothing: --dos-screen does not go with it";
  } else if (c.installStub && (!c.conf.empty() || !c.dosbox.empty())) {
    // Both texts start empty, so one that is not was given; with both given, --conf is the one
    // named.
    c.error = std::string("--install-stub starts nothing: ") + (c.conf.empty() ? "--dosbox" : "--conf") +
              " does not go with it";
  }
  return c;
}

// The defaults named here are plain text and must change together with those in StartCommandLine.
std::string StartHelpText() {
  return R"(Usage: pugnora-dosbox [--dos-screen] [--conf FILE] [--dosbox PROGRAM] [--host PROGRAM]
                      [--plugin FOLDER] [--stub NAME] ZEBDIR
       pugnora-dosbox --install-stub [--plugin FOLDER] [--stub NAME] ZEBDIR

Starts ZEB, installed in ZEBDIR, in DOSBox, and the pugnora bridge in this
console: each boxing bout ZEB asks for is fought here. It ends when DOSBox
exits, with the bouts fought; Ctrl+C ends only the bridge.

Options:
  --install-stub    copies pugnora.com into the plugin folder as NAME, and
                    starts nothing
  --dos-screen      shows each bout in ZEB's own window, paced by the keys
                    typed there; this console says what the bout waits for
  --conf FILE       your DOSBox configuration (default: DOSBox's own user
                    file); what the bridge needs comes after it
  --dosbox PROGRAM  DOSBox's program (default: DOSBox.exe on PATH, else the
                    newest DOSBox in Program Files)
  --host PROGRAM    ZEB's program in ZEBDIR (default ZEB.EXE)
  --plugin FOLDER   the plugin folder in ZEBDIR (default pugnora)
  --stub NAME       the name ZEB starts in the plugin folder (default PUGNORA.EXE)
  -h, --help        prints this help
  --version         prints the version
)";
}

int RunStart(const StartCommandLine& c, const PluginConsole& console) {
  // Help comes before the error and the version after it: a faulty line with --version is told as
  // faulty.
  if (c.flags.help) {
    console.out << StartHelpText();
    return EndOutput(console, 0);
  }
  if (!c.error.empty()) {
    Tell(console.err, c.error + " (see --help)");
    return kExitCommandLine;
  }
  if (c.flags.version) {
    console.out << VersionLine(kProgram) << '\n';
    return EndOutput(console, 0);
  }
  // Only ProgramEnd is caught; other exceptions pass on to the caller.
  try {
    const Installation zeb = FindInstallation(c);
    return c.installStub ? InstallStub(c, zeb, console) : Play(c, zeb, console);
  } catch (const ProgramEnd& end) {
    Tell(console.err, end.cause);
    return end.status;
  }
}

}  // namespace pugnora::dosbox
