// The one reader of every file a program takes in: what it refuses, and
// why, for each kind of thing another program or person can leave under
// a name.
#include "os/read_whole_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "host_on_disk.h"
#include "os/host_folders.h"

namespace pugnora {
namespace {

namespace fs = std::filesystem;
using testing::HostFolder;
using testing::WriteBytes;

constexpr FileBound kTenBytes = {10, "a test file"};

TEST(FileRead, EachKindOfNameIsReadOrRefusedWithItsCause) {
  HostFolder folder;
  const fs::path root = folder.Root();
  WriteBytes(root / "ten", "0123456789");
  WriteBytes(root / "eleven", "0123456789A");
  WriteBytes(root / "empty", "");
  ASSERT_EQ(mkfifo((root / "fifo").c_str(), 0600), 0);
  fs::create_directory(root / "folder");
  fs::create_symlink(root / "ten", root / "to-ten");
  fs::create_symlink("/dev/zero", root / "to-zero");
  fs::create_symlink(root / "nothing", root / "dangling");
  // Sparse: two gigabytes on no disk at all.
  WriteBytes(root / "huge", "");
  ASSERT_EQ(truncate((root / "huge").c_str(), off_t{2} << 30), 0);
  struct Case {
    std::string name;
    FileBound bound;
    std::string bytes;  // when it is read
    std::string why;    // when it is refused
    Links links = Links::Followed;
  } cases[] = {
      {"ten", kTenBytes, "0123456789", ""},
      {"empty", kTenBytes, "", ""},
      {"to-ten", kTenBytes, "0123456789", ""},
      {"eleven", kTenBytes, "", "larger than a test file may be (10 bytes)"},
      {"huge", kHostFileBound, "", "larger than a host file may be (1 GiB)"},
      {"huge", kCardBound, "", "larger than a match card may be (1 MiB)"},
      {"fifo", kCardBound, "", "not a regular file"},
      {"to-zero", kHostFileBound, "", "not a regular file"},
      {"folder", kReplayBound, "", "Is a directory"},
      {"nothing", kShardBound, "", "No such file or directory"},
      {"dangling", kShardBound, "", "No such file or directory"},
      {"ten/below", kCardJsonBound, "", "Not a directory"},
      // A file that another program hands over in a shared folder is read
      // where it lies: a link under its name is refused, whatever it
      // points to.
      {"ten", kTenBytes, "0123456789", "", Links::Refused},
      {"to-ten", kTenBytes, "", "a symbolic link, not read through", Links::Refused},
      {"dangling", kTenBytes, "", "a symbolic link, not read through", Links::Refused},
      {"fifo", kTenBytes, "", "not a regular file", Links::Refused},
      {"nothing", kTenBytes, "", "No such file or directory", Links::Refused},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + (c.links == Links::Refused ? ", links refused" : ""));
    const std::string path = (root / c.name).string();
    const FileRead read = ReadWholeFile(path, c.bound, c.links);
    if (c.why.empty()) {
      ASSERT_TRUE(read.has_value()) << read.cause;
      EXPECT_EQ(*read, c.bytes);
      EXPECT_EQ(read.cause, "");
    } else {
      EXPECT_FALSE(read.has_value());
      EXPECT_EQ(read.cause, path + ": " + c.why);
    }
  }
}

TEST(FileRead, ADeviceIsRefusedAsItIsNamed) {
  const FileRead read = ReadWholeFile("/dev/zero", kHostFileBound);
  EXPECT_FALSE(read.has_value());
  EXPECT_EQ(read.cause, "/dev/zero: not a regular file");
}

TEST(FileRead, AFileThatCannotBeOpenedGivesTheSystemsReason) {
  if (geteuid() == 0) GTEST_SKIP() << "the superuser opens every file";
  HostFolder folder;
  const fs::path locked = folder.Root() / "locked";
  WriteBytes(locked, "x");
  fs::permissions(locked, fs::perms::none);
  EXPECT_EQ(ReadWholeFile(locked.string(), kCardBound).cause, locked.string() + ": Permission denied");
}

// The tools' folders name the paths their user gave.
TEST(FileRead, TheToolsFilesAreNamedAsTheirUserGaveThem) {
  HostFolder folder;
  const HostFolders given = {folder.Root().string() + "/nothere.cnf", folder.Root().string() + "/elsewhere"};
  EXPECT_EQ(ReadFromFolders(given, FileArea::Plugin, kCardFile).cause, given.cardPath + ": No such file or directory");
  EXPECT_EQ(ReadFromFolders(given, FileArea::HostData, "plgcvrs.dat").cause,
            given.dataDir + "/plgcvrs.dat: No such file or directory");
}

}  // namespace
}  // namespace pugnora
