// Files written whole, both ways: under a new temporary name and synced to
// the disk, as the result files and the tools' files go; and under a name
// of its own without a sync, as the DOS screen's frames go. Its system
// calls are replaced to cut writes short, interrupt them and fail each step.
#include "os/whole_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "failing_calls.h"
#include "host_on_disk.h"

namespace pugnora {
namespace {

namespace fs = std::filesystem;
using testing::FailOnce;
using testing::HostFolder;
using testing::ReadBytes;
using testing::WriteBytes;

constexpr const char* kBytes = "every byte of the file\r\n";

// A plugin folder that holds its card and an earlier file under the name
// that each way writes.
class WholeFileFolder : public ::testing::Test {
 protected:
  struct Way {
    const char* what;
    WholeFile file;
  };

  WholeFileFolder() {
    for (const Way& way : Ways()) WriteBytes(Path(way.file.name), "the earlier file");
  }

  std::string Folder() const { return host.Plugin().string() + "/"; }
  fs::path Path(const std::string& name) const { return host.Plugin() / name; }
  std::vector<std::string> Names() const { return testing::NamesIn(host.Plugin()); }
  std::vector<Way> Ways() const {
    return {{"under a new temporary name", {Folder(), "out.txt"}},
            {"with permissions of its own", {Folder(), "given.txt", "", 0640}},
            {"under a name of its own", {Folder(), "OUT.SCR", "OUT.SCN", std::nullopt, false}}};
  }
  const std::vector<std::string> kNames = {"OUT.SCR", "card.cnf", "given.txt", "out.txt"};

  HostFolder host;
};

// Each write takes at most three bytes; every other one is interrupted
// before it takes any.
void ShortAndInterrupted(FileCalls& calls) {
  auto count = std::make_shared<int>(0);
  calls.write = [real = calls.write, count](int fd, const void* bytes, std::size_t size) -> ssize_t {
    if (++*count % 2 == 1) {
      errno = EINTR;
      return -1;
    }
    return real(fd, bytes, std::min<std::size_t>(size, 3));
  };
}

// The next write takes nothing and names no reason; a writer that tried
// again would find every later one refused.
void TakesNothing(FileCalls& calls) {
  auto count = std::make_shared<int>(0);
  calls.write = [count](int, const void*, std::size_t) -> ssize_t {
    if (++*count == 1) return 0;
    errno = ENOTRECOVERABLE;
    return -1;
  };
}

TEST_F(WholeFileFolder, WritesCutShortOrInterruptedStillWriteEveryByte) {
  for (const Way& way : Ways()) {
    SCOPED_TRACE(way.what);
    WholeFileWriter writer;
    ShortAndInterrupted(writer.calls);
    const WriteFailure failure = writer.Write(way.file, kBytes);
    EXPECT_EQ(failure.error, 0);
    EXPECT_EQ(ReadBytes(Path(way.file.name)), kBytes);
  }
  EXPECT_EQ(Names(), kNames);
}

// Each step fails once: the failure names the system's error and whether
// the file could not even be created; the earlier file stands as it was
// and nothing is left beside it.
TEST_F(WholeFileFolder, EachFailedStepIsReportedAndLeavesTheEarlierFile) {
  struct Case {
    const char* step;
    std::function<void(FileCalls&)> spoil;
    int error;
    bool creating = false;
    // A step that only a file with permissions, or only a synced one, takes.
    bool permissions = false;
    bool synced = false;
  } cases[] = {
      {"the creation", [](FileCalls& c) { FailOnce(c.open, EACCES); }, EACCES, true},
      {"the permissions", [](FileCalls& c) { FailOnce(c.fchmod, EPERM); }, EPERM, false, true},
      {"a write that takes nothing", TakesNothing, EIO},
      {"a short write", testing::ShortWriteThenFull, ENOSPC},
      {"the flush to the disk", [](FileCalls& c) { FailOnce(c.fsync, EIO); }, EIO, false, false, true},
      {"the close", testing::CloseThenQuotaExceeded, EDQUOT},
      {"the rename", [](FileCalls& c) { FailOnce(c.rename, EROFS); }, EROFS},
  };
  for (const Way& way : Ways()) {
    for (const Case& c : cases) {
      if ((c.permissions && !way.file.permissions) || (c.synced && !way.file.synced)) continue;
      SCOPED_TRACE(std::string(way.what) + ", " + c.step);
      WholeFileWriter writer;
      c.spoil(writer.calls);
      const WriteFailure failure = writer.Write(way.file, kBytes);
      EXPECT_EQ(failure.error, c.error);
      EXPECT_EQ(failure.creating, c.creating);
      EXPECT_EQ(ReadBytes(Path(way.file.name)), "the earlier file");
      EXPECT_EQ(Names(), kNames);
    }
  }
}

// A frame needs no disk; a file that is synced is on it, then its new
// name is: a folder that cannot be synced still has the file in place.
TEST_F(WholeFileFolder, OnlyASyncedFileAndItsFolderGoToTheDisk) {
  for (const Way& way : Ways()) {
    SCOPED_TRACE(way.what);
    WholeFileWriter writer;
    std::vector<std::string> steps;
    writer.calls.open = [real = writer.calls.open, &steps](const char* path, int flags, mode_t mode) {
      if ((flags & O_DIRECTORY) == 0) return real(path, flags, mode);
      steps.push_back("folder");
      errno = EACCES;
      return -1;
    };
    writer.calls.fsync = [real = writer.calls.fsync, &steps](int fd) {
      steps.push_back("fsync");
      return real(fd);
    };
    writer.calls.rename = [real = writer.calls.rename, &steps](const char* from, const char* to) {
      steps.push_back("rename");
      return real(from, to);
    };
    EXPECT_EQ(writer.Write(way.file, kBytes).error, 0);
    EXPECT_EQ(ReadBytes(Path(way.file.name)), kBytes);
    const std::vector<std::string> expected =
        way.file.synced ? std::vector<std::string>{"fsync", "rename", "folder"} : std::vector<std::string>{"rename"};
    EXPECT_EQ(steps, expected);
  }
}

// The name of its own is the writer's: what a stopped run left under it is
// replaced, but a link planted there is never written through.
TEST_F(WholeFileFolder, ANameOfItsOwnIsReplacedButNeverWrittenThroughALink) {
  const WholeFile frame = Ways()[2].file;
  WriteBytes(Path(frame.temporary), "left by a stopped run, and longer than the file");
  WholeFileWriter writer;
  ASSERT_EQ(writer.Write(frame, kBytes).error, 0);
  EXPECT_EQ(ReadBytes(Path(frame.name)), kBytes);
  WriteBytes(Path("target"), "not ours");
  fs::create_symlink("target", Path(frame.temporary));
  const WriteFailure failure = writer.Write(frame, "another frame");
  EXPECT_EQ(failure.error, ELOOP);
  EXPECT_TRUE(failure.creating);
  EXPECT_EQ(ReadBytes(Path("target")), "not ours");
  EXPECT_EQ(ReadBytes(Path(frame.name)), kBytes);
}

// Permissions given are the file's exactly, whatever the umask; without,
// the file has those of any new file.
TEST_F(WholeFileFolder, AFileGetsThePermissionsGivenWhateverTheUmask) {
  const mode_t earlier = umask(077);
  WholeFile file = Ways()[1].file;
  file.permissions = 0604;
  WholeFileWriter writer;
  const WriteFailure given = writer.Write(file, kBytes);
  const WriteFailure plain = writer.Write(Ways()[0].file, kBytes);
  umask(earlier);
  ASSERT_EQ(given.error, 0);
  ASSERT_EQ(plain.error, 0);
  EXPECT_EQ(fs::status(Path("given.txt")).permissions(), static_cast<fs::perms>(0604));
  EXPECT_EQ(fs::status(Path("out.txt")).permissions(), static_cast<fs::perms>(0600));
}

}  // namespace
}  // namespace pugnora
