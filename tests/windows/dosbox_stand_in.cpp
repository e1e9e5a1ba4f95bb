// A stand-in for DOSBox's program, for the tests of pugnora-dosbox: it
// adds to the file that DOSBOX_STAND_IN_LOG names how it was started (its
// command line, its folder, and each -conf file's lines), then does what
// DOSBOX_STAND_IN says:
//   bout  plays ZEB and pugnora.com for one bout in the plugin folder
//         pugnora of the folder the last -conf mounts as C: its sign of
//         life and a request, the sign renewed twice a second, until the
//         answer says ok (status 0) or failed (status 1);
//   wait  waits until the file LOG.end is there;
// and otherwise ends at once. Its last line is "ended".
#include <windows.h>

#include <fstream>
#include <string>
#include <vector>

#include "bridge/exchange.h"
#include "os/folder_entries.h"
#include "os/read_whole_file.h"
#include "os/whole_file.h"

namespace {

using namespace pugnora;

constexpr FileBound kBound = {65536, "a test file"};
constexpr const char* kId = "0000BEEF";

std::string Environment(const char* name) {
  char value[4096];
  const DWORD length = GetEnvironmentVariableA(name, value, sizeof value);
  return length > 0 && length < sizeof value ? std::string(value, length) : "";
}

// The folder the configuration `text` mounts as C:.
std::string MountedC(const std::string& text) {
  const std::string mount = "mount c \"";
  const std::size_t start = text.find(mount);
  if (start == std::string::npos) return "";
  const std::size_t from = start + mount.size();
  return text.substr(from, text.find('"', from) - from);
}

int PlayBout(const std::string& plugin, std::ofstream& log) {
  WholeFileWriter writer;
  writer.Write({plugin, kStubLifeFile}, StubSignText(kId, 1));
  writer.Write({plugin, kRequestFile}, std::string(kBridgeFormat) + "\r\nrequest " + kId + "\r\n");
  for (std::uint32_t tick = 2; tick < 2400; ++tick) {
    Sleep(50);
    if (tick % 10 == 0) writer.Write({plugin, kStubLifeFile}, StubSignText(kId, tick));
    const FileRead answer = ReadWholeFile(plugin + kAnswerFile, kBound);
    const bool ok = answer && answer->find(std::string("bout ") + kId + " ok") != std::string::npos;
    if (ok || (answer && answer->find(std::string("bout ") + kId + " failed") != std::string::npos)) {
      RemoveEntry(plugin + kStubLifeFile);
      RemoveEntry(plugin + kAnswerFile);
      log << "answer: " << (ok ? "ok" : "failed") << "\n";
      return ok ? 0 : 1;
    }
  }
  log << "no answer\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string logPath = Environment("DOSBOX_STAND_IN_LOG");
  std::ofstream log(logPath, std::ios::app | std::ios::binary);
  log << "command line: " << GetCommandLineA() << "\n";
  char folder[MAX_PATH];
  GetCurrentDirectoryA(sizeof folder, folder);
  log << "folder: " << folder << "\n";
  std::string mounted;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string(argv[i]) != "-conf") continue;
    const FileRead conf = ReadWholeFile(argv[i + 1], kBound);
    log << "conf " << argv[i + 1] << ":\n" << (conf ? *conf : conf.cause + "\n");
    if (conf && !MountedC(*conf).empty()) mounted = MountedC(*conf);
  }
  log.flush();
  const std::string what = Environment("DOSBOX_STAND_IN");
  int status = 0;
  if (what == "bout") {
    status = PlayBout(mounted + "\\pugnora\\", log);
  } else if (what == "wait") {
    while (KindOf(logPath + ".end") == EntryKind::None) Sleep(50);
  }
  log << "ended\n";
  return status;
}
