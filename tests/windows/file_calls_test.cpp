// The whole-file writer on Windows' own calls: a file replaced in one step,
// with its bytes as given, and each step's failure reported with nothing
// left behind; the result files a run writes line by line.
#include <windows.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "fail_once.h"
#include "os/file_platform.h"
#include "os/whole_file.h"
#include "temporary_folder.h"

namespace pugnora {
namespace {

using testing::FailOnce;
using testing::TemporaryFolder;

// Line ends of both kinds and a Ctrl+Z, which a file in text mode would
// change or stop at.
const std::string kBytes = "CR LF\r\nLF\n\x1a after Ctrl+Z";

// Under a new temporary name, and under a name of its own, which is
// replaced too and goes.
TEST(WindowsWriter, ReplacesAFileWholeWithItsBytesAsGiven) {
  struct Case {
    const char* earlier;  // the name of the file there before
    const char* bytes;    // its bytes
    WholeFile file;       // in the folder
  } cases[] = {
      {"out.txt", "the earlier file", {"", "out.txt"}},
      {"OUT.SCN", "a frame left over", {"", "OUT.SCR", "OUT.SCN", std::nullopt, false}},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.file.name);
    TemporaryFolder folder;
    folder.Write(c.earlier, c.bytes);
    c.file.folder = folder.Prefix();
    WholeFileWriter writer;
    EXPECT_EQ(writer.Write(c.file, kBytes).error, 0);
    EXPECT_EQ(folder.Read(c.file.name), kBytes);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{c.file.name});
  }
}

// The earlier file stands as it was and nothing is left beside it.
TEST(WindowsWriter, EachFailedStepIsReportedAndLeavesTheEarlierFile) {
  struct Case {
    const char* step;
    std::function<void(FileCalls&)> spoil;
    int error;
    bool creating = false;
  } cases[] = {
      {"the creation", [](FileCalls& c) { FailOnce(c.open, EACCES); }, EACCES, true},
      {"a write", [](FileCalls& c) { FailOnce(c.write, ENOSPC); }, ENOSPC},
      {"the flush to the disk", [](FileCalls& c) { FailOnce(c.fsync, EIO); }, EIO},
      {"the rename", [](FileCalls& c) { FailOnce(c.rename, EROFS); }, EROFS},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    TemporaryFolder folder;
    folder.Write("out.txt", "the earlier file");
    WholeFileWriter writer;
    c.spoil(writer.calls);
    const WriteFailure failure = writer.Write({folder.Prefix(), "out.txt"}, kBytes);
    EXPECT_EQ(failure.error, c.error);
    EXPECT_EQ(failure.creating, c.creating);
    EXPECT_EQ(folder.Read("out.txt"), "the earlier file");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"out.txt"});
  }
}

// The system's own refusals come as the errno the messages are made of.
TEST(WindowsWriter, TheSystemsRefusalsAreItsReasons) {
  TemporaryFolder folder;
  std::filesystem::create_directory(folder.Path("taken"));
  WholeFileWriter writer;
  EXPECT_EQ(writer.Write({folder.Prefix() + "missing\\", "out.txt"}, kBytes).error, ENOENT);
  EXPECT_EQ(writer.Write({folder.Prefix(), "taken"}, kBytes).error, EACCES);
  EXPECT_EQ(FailureText("out.txt", ENOSPC), "out.txt: No space left on device");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"taken"});
}

// The real file platform on a folder; nobody waits on it.
class FolderPlatform : public FilePlatform {
 public:
  explicit FolderPlatform(std::string folder) : FilePlatform(false, std::move(folder)) {}
  std::string PollKeyboard() override { return ""; }
  std::string WaitForKeyboard() override { return " "; }
  void Pause(float) override {}
  float RandomFraction() override { return 0.5f; }
};

class WindowsResultFiles : public ::testing::Test {
 protected:
  TemporaryFolder folder;
  FolderPlatform platform{folder.Prefix()};
};

// Each line with its CR LF as the plugin writes it, none doubled; another
// program may read the file meanwhile.
TEST_F(WindowsResultFiles, LinesGrowTheFileWithTheirCrLf) {
  platform.CreateResultFile("plugin.res");
  platform.WriteResultLine("plugin.res", "first");
  EXPECT_EQ(folder.Read("plugin.res"), "first\r\n");
  platform.WriteResultLine("plugin.res", "second");
  EXPECT_EQ(folder.Read("plugin.res"), "first\r\nsecond\r\n");
}

// The clean-up takes the names in any case of letters and the temporary
// files an interrupted write left, and leaves a folder under the name.
TEST_F(WindowsResultFiles, TheCleanUpTakesEarlierFilesAndTemporaries) {
  folder.Write("PLUGIN.WIN", "earlier");
  folder.Write(".plugin.win.4242-1", "half written");
  folder.Write("card.cnf", "the card");
  std::filesystem::create_directory(folder.Path("plugin.inj"));
  platform.RemoveEarlierResult("plugin.win");
  platform.RemoveEarlierResult("plugin.inj");
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"card.cnf", "plugin.inj"}));
}

}  // namespace
}  // namespace pugnora
