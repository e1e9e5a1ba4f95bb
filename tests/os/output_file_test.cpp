// Where the programs write a file their user names: replaced whole when it
// is a file or a new name, through a link to what it names, and into a
// device or FIFO without replacing it.
#include "os/output_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <future>
#include <set>
#include <string>

#include "host_on_disk.h"

namespace pugnora {
namespace {

namespace fs = std::filesystem;
using testing::HostFolder;
using testing::ReadBytes;
using testing::WriteBytes;

// The folder's entries in order, each followed by a blank.
std::string Names(const fs::path& folder) {
  // A directory_iterator gives entries in no set order; the set sorts them, so a folder with data,
  // out and plugin gives "data out plugin ", with the blank at the end.
  std::set<std::string> sorted;
  for (const auto& entry : fs::directory_iterator(folder)) sorted.insert(entry.path().filename().string());
  std::string names;
  for (const std::string& name : sorted) names += name + " ";
  return names;
}

// Looks through links, and gives 0 when the path cannot be looked up.
ino_t Inode(const fs::path& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

TEST(OutputFile, ANewNameAndAFileAreWrittenWholeAndTheFileKeepsItsPermissions) {
  HostFolder folder;
  const fs::path out = folder.Root() / "out";
  ASSERT_EQ(WriteOutputFile(out.string(), "first"), "");
  EXPECT_EQ(ReadBytes(out), "first");
  // Narrower than a new file gets under a usual umask, so permissions that were kept can be told
  // from fresh ones.
  fs::permissions(out, fs::perms::owner_read | fs::perms::owner_write);
  const ino_t before = Inode(out);
  ASSERT_EQ(WriteOutputFile(out.string(), "second"), "");
  EXPECT_EQ(ReadBytes(out), "second");
  EXPECT_EQ(fs::status(out).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  // A file written in place keeps its inode. One built beside the old file and renamed over it has
  // another, since both exist at once until the rename.
  EXPECT_NE(Inode(out), before) << "the file was written in place, not replaced";
  EXPECT_EQ(Names(folder.Root()), "data out plugin ") << "a temporary file was left";
}

TEST(OutputFile, ALinkIsFollowedAndWhatItNamesIsReplaced) {
  HostFolder folder;
  const fs::path target = folder.Root() / "data" / "target";
  WriteBytes(target, "old");
  // A relative target is resolved from the folder the link lies in, not from the working folder:
  // link-to-link leads to link, and that to data/target under the root.
  fs::create_symlink("data/target", folder.Root() / "link");
  fs::create_symlink("link", folder.Root() / "link-to-link");
  ASSERT_EQ(WriteOutputFile((folder.Root() / "link-to-link").string(), "new"), "");
  // A rename onto the name as given would have put a plain file where the link was, so both links
  // must still be links.
  EXPECT_TRUE(fs::is_symlink(folder.Root() / "link"));
  EXPECT_TRUE(fs::is_symlink(folder.Root() / "link-to-link"));
  EXPECT_EQ(ReadBytes(target), "new");
  // A link to a name not yet there makes the file it names.
  fs::create_symlink("data/made", folder.Root() / "dangling");
  ASSERT_EQ(WriteOutputFile((folder.Root() / "dangling").string(), "made"), "");
  EXPECT_TRUE(fs::is_symlink(folder.Root() / "dangling"));
  EXPECT_EQ(ReadBytes(folder.Root() / "data" / "made"), "made");
}

TEST(OutputFile, AFifoGetsTheBytesAndStaysAFifo) {
  HostFolder folder;
  const fs::path fifo = folder.Root() / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // Opening a FIFO to write waits until someone opens it to read, so the reader needs a thread of
  // its own, started first. With a deferred launch it would run only at get(), and the write
  // before that would never return.
  auto reader = std::async(std::launch::async, [&] { return ReadBytes(fifo); });
  ASSERT_EQ(WriteOutputFile(fifo.string(), "through the pipe"), "");
  // The reader ends when the writer closes its end, so get() returns only once the FIFO is closed.
  EXPECT_EQ(reader.get(), "through the pipe");
  EXPECT_TRUE(fs::is_fifo(fifo));
}

// A null device of the test's own, never the system's.
TEST(OutputFile, ADeviceIsWrittenIntoNotReplaced) {
  if (geteuid() != 0) GTEST_SKIP() << "only the superuser makes a device node";
  HostFolder folder;
  const fs::path device = folder.Root() / "null";
  // On Linux, major 1 and minor 3 are the null device. It keeps no bytes, so the checks below look
  // only at the node and at the names beside it.
  ASSERT_EQ(mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
  ASSERT_EQ(WriteOutputFile(device.string(), "into the device"), "");
  EXPECT_TRUE(fs::is_character_file(device));
  EXPECT_EQ(Names(folder.Root()), "data null plugin ") << "a temporary file was left";
}

TEST(OutputFile, AFolderOrAMissingFolderIsTheCause) {
  HostFolder folder;
  const std::string root = folder.Root().string();
  // The cause begins with the path as the caller gave it: the closing slash is kept in the next
  // case, and the last one names the link, not the folder it leads to.
  EXPECT_EQ(WriteOutputFile(root + "/plugin", "x"), root + "/plugin: Is a directory");
  EXPECT_EQ(WriteOutputFile(root + "/plugin/", "x"), root + "/plugin/: Is a directory");
  // A new file name is made, but a missing folder on the way to it is not.
  EXPECT_EQ(WriteOutputFile(root + "/nowhere/out", "x"), root + "/nowhere/out: No such file or directory");
  fs::create_symlink("plugin", folder.Root() / "to-folder");
  EXPECT_EQ(WriteOutputFile(root + "/to-folder", "x"), root + "/to-folder: Is a directory");
}

}  // namespace
}  // namespace pugnora
