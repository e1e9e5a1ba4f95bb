// The result files of a real run, written by the real file platform in a
// temporary folder; its system calls are replaced one at a time to make
// each step fail.
#include "os/file_platform.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "bout/bout.h"
#include "failing_calls.h"
#include "host_on_disk.h"
#include "results/results.h"
#include "test_platform.h"

namespace pugnora {
namespace {

namespace fs = std::filesystem;
using testing::CloseThenQuotaExceeded;
using testing::ExpectProgramEnd;
using testing::FailOnce;
using testing::ShortWriteThenFull;

// A plugin folder of its own, removed with everything in it at the end.
class Folder {
 public:
  Folder() {
    std::string pattern = (fs::temp_directory_path() / "pugnora-files-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder");
    root_ = pattern;
  }
  ~Folder() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;

  std::string Path() const { return root_.string() + "/"; }
  fs::path operator/(const std::string& name) const { return root_ / name; }
  void Put(const std::string& name, const std::string& bytes) const {
    std::ofstream(root_ / name, std::ios::binary) << bytes;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(root_ / name, std::ios::binary);
    if (!in) return "<none>";
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Every name in the folder, hidden ones too, sorted.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(root_)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  fs::path root_;
};

// The real file platform on a folder, with every wait answered by "o" and
// a failure handler that only notes that it ran.
class FolderPlatform : public FilePlatform {
 public:
  explicit FolderPlatform(std::string path) : FilePlatform(false, std::move(path)) {
    InstallFailureHandler([this](const std::string&) { ++boxes; });
  }
  explicit FolderPlatform(const Folder& folder) : FolderPlatform(folder.Path()) {}
  std::string PollKeyboard() override { return "o"; }
  std::string WaitForKeyboard() override { return "o"; }
  void Pause(float) override {}
  float RandomFraction() override { return 0.5f; }
  int boxes = 0;
};

const std::vector<std::string> kWinnerLines = {" 1 ", " 2 ", " 1 ", " 1 ", " 3 ", " 1 ", " 12 "};
const char* const kWinnerBytes = " 1 \r\n 2 \r\n 1 \r\n 1 \r\n 3 \r\n 1 \r\n 12 \r\n";

TEST(FilePlatform, AWholeFileReplacesTheEarlierOneAndLeavesNothingElse) {
  Folder folder;
  folder.Put("card.cnf", "card\r\n");
  folder.Put(kWinnerFile, "an earlier record\r\n");
  FolderPlatform p(folder);
  // Writes that take a few bytes at a time still write every byte.
  p.writer.calls.write = [real = p.writer.calls.write](int fd, const void* bytes, std::size_t size) {
    return real(fd, bytes, std::min<std::size_t>(size, 3));
  };
  p.WriteResultFile(kWinnerFile, kWinnerLines);
  p.WriteResultFile(kInjuryFile, {});
  EXPECT_EQ(folder.Read(kWinnerFile), kWinnerBytes);
  EXPECT_EQ(folder.Read(kInjuryFile), "");
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"card.cnf", kInjuryFile, kWinnerFile}));
  EXPECT_EQ(p.boxes, 0);
}

// Creating, writing, syncing, closing and renaming each fail once: the
// failure path runs with the file's name and the system's reason, and the
// folder holds neither the temporary file nor any of the result.
TEST(FilePlatform, EveryStepOfAWholeFileFailsCleanly) {
  struct Case {
    const char* step;
    const char* name;
    std::function<void(FileCalls&)> spoil;
    const char* cause;
  } cases[] = {
      {"creation", kWinnerFile, [](FileCalls& c) { FailOnce(c.open, EACCES); }, "plugin.win: Permission denied"},
      {"a short write", kInjuryFile, ShortWriteThenFull, "plugin.inj: No space left on device"},
      {"the flush to the disk", kFinishFile, [](FileCalls& c) { FailOnce(c.fsync, EIO); },
       "plugin.fin: Input/output error"},
      {"the close", kInjuryFile, CloseThenQuotaExceeded, "plugin.inj: Disk quota exceeded"},
      {"the rename", kWinnerFile, [](FileCalls& c) { FailOnce(c.rename, EROFS); },
       "plugin.win: Read-only file system"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    Folder folder;
    folder.Put("card.cnf", "card\r\n");
    FolderPlatform p(folder);
    c.spoil(p.writer.calls);
    const ProgramEnd end = ExpectProgramEnd([&] { p.WriteResultFile(c.name, kWinnerLines); });
    EXPECT_EQ(end.status, 1);
    EXPECT_EQ(end.cause, c.cause);
    EXPECT_EQ(p.boxes, 1);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"card.cnf"});
  }
}

TEST(FilePlatform, AResultNameTakenByAFolderFailsWithTheSystemsReason) {
  Folder folder;
  fs::create_directory(folder / kWinnerFile);
  FolderPlatform p(folder);
  const ProgramEnd end = ExpectProgramEnd([&] { p.WriteResultFile(kWinnerFile, kWinnerLines); });
  EXPECT_EQ(end.cause, "plugin.win: Is a directory");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{kWinnerFile});
  EXPECT_TRUE(fs::is_empty(folder / kWinnerFile));
}

// Links planted under the result's name or the temporary one are never
// written through: the result replaces the first, passes the second by.
TEST(FilePlatform, AWholeFileNeverWritesThroughALink) {
  Folder folder;
  folder.Put("target", "not ours\r\n");
  fs::create_symlink(folder / "target", folder / kWinnerFile);
  const std::string planted = std::string(".") + kWinnerFile + "." + std::to_string(getpid()) + "-1";
  fs::create_symlink(folder / "target", folder / planted);
  FolderPlatform p(folder);
  p.WriteResultFile(kWinnerFile, kWinnerLines);
  EXPECT_FALSE(fs::is_symlink(folder / kWinnerFile));
  EXPECT_EQ(folder.Read(kWinnerFile), kWinnerBytes);
  EXPECT_EQ(folder.Read("target"), "not ours\r\n");
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{planted, kWinnerFile, "target"}));
}

TEST(FilePlatform, EachLineWrittenInStepsIsInTheFileAtOnce) {
  Folder folder;
  folder.Put(kResultFile, "an earlier result\r\n");
  FolderPlatform p(folder);
  int syncs = 0;
  p.writer.calls.fsync = [real = p.writer.calls.fsync, &syncs](int fd) {
    ++syncs;
    return real(fd);
  };
  p.CreateResultFile(kResultFile);
  EXPECT_EQ(folder.Read(kResultFile), "");
  p.WriteResultLine(kResultFile, "Alpha defeats Bob on points.");
  EXPECT_EQ(folder.Read(kResultFile), "Alpha defeats Bob on points.\r\n");
  p.WriteResultLine(kResultFile, "Bob suffered a back injury.");
  EXPECT_EQ(folder.Read(kResultFile), "Alpha defeats Bob on points.\r\nBob suffered a back injury.\r\n");
  EXPECT_EQ(syncs, 2) << "each line is on the disk before the run goes on";
}

// A file written in steps that cannot take a line is removed rather than
// left cut short.
TEST(FilePlatform, EveryStepOfAFileWrittenInStepsFailsCleanly) {
  struct Case {
    const char* step;
    std::function<void(FileCalls&)> spoil;
    const char* cause;
  } cases[] = {
      {"creation", [](FileCalls& c) { FailOnce(c.open, ENOSPC); }, "plugin.res: No space left on device"},
      {"a short write", ShortWriteThenFull, "plugin.res: No space left on device"},
      {"the flush to the disk", [](FileCalls& c) { FailOnce(c.fsync, EIO); }, "plugin.res: Input/output error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    Folder folder;
    FolderPlatform p(folder);
    c.spoil(p.writer.calls);
    const ProgramEnd end = ExpectProgramEnd([&] {
      p.CreateResultFile(kResultFile);
      p.WriteResultLine(kResultFile, "Alpha defeats Bob on points.");
    });
    EXPECT_EQ(end.cause, c.cause);
    EXPECT_EQ(p.boxes, 1);
    EXPECT_TRUE(folder.Names().empty());
  }
}

// What an earlier run left under the result names goes, in any case of
// letters; a link goes without what it points to; a folder, a pipe and
// every other name stay.
TEST(FilePlatform, RemovingEarlierResultsTakesOnlyTheirFilesAndLinks) {
  Folder folder;
  Folder elsewhere;
  elsewhere.Put("target", "not ours\r\n");
  folder.Put("card.cnf", "card\r\n");
  folder.Put("plugin.res", "old\r\n");
  folder.Put("PLUGIN.WIN", "old\r\n");
  folder.Put("plugin.win", "old\r\n");
  folder.Put("plugin.win.bak", "kept\r\n");
  folder.Put("plugin.txt", "kept\r\n");
  fs::create_symlink(elsewhere / "target", folder / "Plugin.Inj");
  fs::create_directory(folder / "plugin.fin");
  ASSERT_EQ(mkfifo((folder / "PLUGIN.RES").c_str(), 0600), 0);
  FolderPlatform p(folder);
  for (std::string_view name : kResultFiles) p.RemoveEarlierResult(name);
  EXPECT_EQ(folder.Names(),
            (std::vector<std::string>{"PLUGIN.RES", "card.cnf", "plugin.fin", "plugin.txt", "plugin.win.bak"}));
  EXPECT_EQ(elsewhere.Read("target"), "not ours\r\n");
  EXPECT_EQ(p.boxes, 0);
}

TEST(FilePlatform, AnEarlierResultThatCannotBeRemovedIsAFailure) {
  Folder folder;
  folder.Put("PLUGIN.WIN", "old\r\n");
  FolderPlatform p(folder);
  FailOnce(p.writer.calls.unlink, EACCES);
  const ProgramEnd end = ExpectProgramEnd([&] { p.RemoveEarlierResult(kWinnerFile); });
  EXPECT_EQ(end.cause, "PLUGIN.WIN: Permission denied");
}

// The earlier bout's result files and a temporary file its interrupted
// write left, some under the upper-case names a DOS host may leave.
void PlantEarlierBout(const Folder& folder) {
  for (const char* name : {"PLUGIN.WIN", "plugin.res", "Plugin.Inj", "pugnora.replay", "pugnora.txt"}) {
    folder.Put(name, "an earlier bout's\r\n");
  }
  folder.Put(".pugnora.txt.4242-1", "half an earlier transcript");
}

const std::vector<std::string> kEarlierBout = {".pugnora.txt.4242-1", "PLUGIN.WIN",  "Plugin.Inj", "card.cnf",
                                               "plugin.res",          "pugnora.replay", "pugnora.txt"};

// The clean-up of a run on the folder platform `p`.
void CleanUp(FolderPlatform& p) {
  Bout b;
  b.platform = &p;
  RemoveEarlierResults(b);
}

// plugin.win goes first: a clean-up that stops at any removal never leaves
// an earlier plugin.win without the files it vouches for.
TEST(FilePlatform, TheCleanUpRemovesTheWinnerRecordFirst) {
  Folder folder;
  folder.Put("card.cnf", "card\r\n");
  PlantEarlierBout(folder);
  FolderPlatform p(folder);
  std::vector<std::string> removed;
  p.writer.calls.unlink = [real = p.writer.calls.unlink, &removed](const char* path) {
    removed.push_back(fs::path(path).filename().string());
    return real(path);
  };
  CleanUp(p);
  ASSERT_FALSE(removed.empty());
  EXPECT_EQ(removed.front(), "PLUGIN.WIN");
  EXPECT_EQ(removed.size(), 6u);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"card.cnf"});
}

TEST(FilePlatform, AWinnerRecordThatCannotBeRemovedLeavesTheEarlierBoutWhole) {
  Folder folder;
  folder.Put("card.cnf", "card\r\n");
  PlantEarlierBout(folder);
  FolderPlatform p(folder);
  FailOnce(p.writer.calls.unlink, EPERM);
  const ProgramEnd end = ExpectProgramEnd([&] { CleanUp(p); });
  EXPECT_EQ(end.cause, "PLUGIN.WIN: Operation not permitted");
  EXPECT_EQ(folder.Names(), kEarlierBout);
}

// Only the program's own temporary names of the result files, ".NAME.PID-N",
// of any process; what merely looks like them stays.
TEST(FilePlatform, TheCleanUpRemovesTemporaryFilesOfEarlierRuns) {
  Folder folder;
  const std::vector<std::string> kept = {".other.1-1",        ".plugin.win.12-",   ".plugin.win.x-1",
                                         ".pugnora.replay.1", ".pugnora.txt.1-1~", "card.cnf",
                                         "pugnora.txt.1-1"};
  for (const std::string& name : kept) folder.Put(name, "kept");
  for (const char* name : {".plugin.win.1-1", ".plugin.inj.99999-12", ".plugin.fin.7-3", ".pugnora.replay.4242-1",
                           ".pugnora.txt.1-100"}) {
    folder.Put(name, "left by an interrupted write");
  }
  fs::create_symlink(folder / "card.cnf", folder / ".plugin.win.5-5");
  FolderPlatform p(folder);
  CleanUp(p);
  EXPECT_EQ(folder.Names(), kept);
  EXPECT_EQ(folder.Read("card.cnf"), "kept");
}

// A second run in the folder meanwhile is refused before it removes
// anything, through the failure path, naming the run that holds it; once
// that run is over the folder is free again.
TEST(FilePlatform, OneRunAtATimeHoldsTheFolder) {
  Folder folder;
  folder.Put("card.cnf", "card\r\n");
  {
    FolderPlatform first(folder);
    CleanUp(first);
    PlantEarlierBout(folder);
    FolderPlatform second(folder);
    const ProgramEnd end = ExpectProgramEnd([&] { CleanUp(second); });
    EXPECT_EQ(end.status, 1);
    EXPECT_EQ(end.cause,
              "another run of pugnora holds " + folder.Path() + " (process " + std::to_string(getpid()) + ")");
    EXPECT_EQ(second.boxes, 1);
    EXPECT_EQ(folder.Names(), kEarlierBout);
  }
  FolderPlatform later(folder);
  CleanUp(later);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"card.cnf"});
}

// The plugin's own reading names the files as the host gave them, in its
// folder and in ../data/, with the reason.
TEST(FilePlatform, ReadsThePluginsFilesUnderTheNamesTheHostGave) {
  testing::HostFolder folder;
  fs::remove(folder.CardPath());
  ASSERT_EQ(mkfifo(folder.CardPath().c_str(), 0600), 0);
  fs::remove(folder.Root() / "data" / "zeb.inf");
  fs::create_directory(folder.Root() / "data" / "zeb.inf");
  const std::string plugin = folder.Plugin().string() + "/";
  FolderPlatform files(plugin);
  EXPECT_EQ(files.ReadFile(FileArea::Plugin, kCardFile).cause, plugin + "card.cnf: not a regular file");
  EXPECT_EQ(files.ReadFile(FileArea::HostData, "zeb.inf").cause, plugin + "../data/zeb.inf: Is a directory");
  EXPECT_EQ(files.ReadFile(FileArea::HostData, "none.dat").cause,
            plugin + "../data/none.dat: No such file or directory");
}

// A run in the folder above the plugin's, as a newcomer starts it: what it
// cannot read says which folder in it holds a card, plugin/ before any
// other, whatever the case of the card's name.
TEST(FilePlatform, ARunInTheWrongFolderSaysWhichFolderToRunItIn) {
  const Folder folder;
  const std::string root = folder.Path();
  const auto causes = [&root] {
    FolderPlatform files(root);
    return std::vector<std::string>{files.ReadFile(FileArea::HostData, "plgcvrs.dat").cause,
                                    files.ReadFile(FileArea::Plugin, kCardFile).cause};
  };
  const std::string data = root + "../data/plgcvrs.dat: No such file or directory";
  const std::string card = root + "card.cnf: No such file or directory";
  EXPECT_EQ(causes(), (std::vector<std::string>{data, card}));
  fs::create_directories(folder / "zeb" / "inner");
  folder.Put("zeb/inner/card.cnf", "deeper down");
  folder.Put("a card", "not a folder");
  EXPECT_EQ(causes(), (std::vector<std::string>{data, card}));
  fs::create_directory(folder / "Zeb7");
  folder.Put("Zeb7/CARD.CNF", "a card");
  fs::create_directory(folder / ".hidden");
  folder.Put(".hidden/card.cnf", "a card");
  const std::string zeb7 = "; run it in the plugin folder (" + root + "Zeb7/)";
  EXPECT_EQ(causes(), (std::vector<std::string>{data + zeb7, card + zeb7}));
  fs::create_directory(folder / "plugin");
  folder.Put("plugin/card.cnf", "a card");
  const std::string plugin = "; run it in the plugin folder (" + root + "plugin/)";
  EXPECT_EQ(causes(), (std::vector<std::string>{data + plugin, card + plugin}));
  // In a folder with a card of its own, what is missing is missing there.
  folder.Put("Card.Cnf", "its own");
  EXPECT_EQ(causes()[0], data);
  EXPECT_EQ(PluginFolderHint(root), "");
}

// A run reads what it started with: a file read again is the file as it
// was first read, whatever became of it on the disk since, under its own
// name or found ignoring case.
TEST(FilePlatform, AFileReadAgainIsTheFileAsFirstRead) {
  testing::HostFolder folder;
  fs::rename(folder.Root() / "data" / "zeb.inf", folder.Root() / "data" / "ZEB.INF");
  FolderPlatform files(folder.Plugin().string() + "/");
  const FileRead card = files.ReadFile(FileArea::Plugin, kCardFile);
  const FileRead info = files.ReadFile(FileArea::HostData, "zeb.inf");
  ASSERT_TRUE(card && info);
  testing::WriteBytes(folder.CardPath(), "another card\r\n");
  fs::remove(folder.Root() / "data" / "ZEB.INF");
  EXPECT_EQ(files.ReadFile(FileArea::Plugin, kCardFile).value_or("none"), *card);
  EXPECT_EQ(files.ReadFile(FileArea::HostData, "zeb.inf").value_or("none"), *info);
  EXPECT_EQ(FolderPlatform(folder.Plugin().string() + "/").ReadFile(FileArea::Plugin, kCardFile).value_or("none"),
            "another card\r\n");
}

// A handler like the terminal's rescue: it marks the folder, then lets the
// signal end the process.
const char* rescueMark = nullptr;
extern "C" void MarkAndRaise(int sig) {
  close(open(rescueMark, O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
  signal(sig, SIG_DFL);
  raise(sig);
}

// SIGTERM at each step of a whole-file write ends the process by that
// signal, through any handler it had, and takes the temporary file along.
TEST(FilePlatformDeathTest, ASignalDuringAWholeFileWriteRemovesItsTemporaryFile) {
  auto raiseDuring = [](auto& call) {
    call = [real = call](auto... args) {
      const auto result = real(args...);
      raise(SIGTERM);
      return result;
    };
  };
  struct Case {
    const char* step;
    std::function<void(FileCalls&)> interrupt;
  } cases[] = {
      {"the creation", [&](FileCalls& c) { raiseDuring(c.open); }},
      {"a write", [&](FileCalls& c) { raiseDuring(c.write); }},
      {"the flush to the disk", [&](FileCalls& c) { raiseDuring(c.fsync); }},
      {"the close", [&](FileCalls& c) { raiseDuring(c.close); }},
  };
  for (const Case& c : cases) {
    for (const bool rescued : {false, true}) {
      SCOPED_TRACE(std::string(c.step) + (rescued ? ", with a handler" : ""));
      Folder folder;
      folder.Put("card.cnf", "card\r\n");
      const std::string mark = (folder / "rescued").string();
      EXPECT_EXIT(
          {
            if (rescued) {
              rescueMark = mark.c_str();
              signal(SIGTERM, MarkAndRaise);
            }
            FolderPlatform p(folder);
            c.interrupt(p.writer.calls);
            p.WriteResultFile(kWinnerFile, kWinnerLines);
          },
          ::testing::KilledBySignal(SIGTERM), "");
      const std::vector<std::string> left =
          rescued ? std::vector<std::string>{"card.cnf", "rescued"} : std::vector<std::string>{"card.cnf"};
      EXPECT_EQ(folder.Names(), left);
    }
  }
}

// A signal the program was started to ignore stays ignored: the write goes
// on to its end.
TEST(FilePlatformDeathTest, AnIgnoredSignalDoesNotStopAWholeFileWrite) {
  Folder folder;
  EXPECT_EXIT(
      {
        signal(SIGTERM, SIG_IGN);
        FolderPlatform p(folder);
        p.writer.calls.fsync = [real = p.writer.calls.fsync](int fd) {
          raise(SIGTERM);
          return real(fd);
        };
        p.WriteResultFile(kWinnerFile, kWinnerLines);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{kWinnerFile});
  EXPECT_EQ(folder.Read(kWinnerFile), kWinnerBytes);
}

}  // namespace
}  // namespace pugnora
