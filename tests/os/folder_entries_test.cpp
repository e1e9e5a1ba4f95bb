// The entries of a shared folder by name: what lies there, never looked at
// through a link; listed, moved and removed with the system's reason.
#include "os/folder_entries.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>

#include "host_on_disk.h"

namespace pugnora {
namespace {

namespace fs = std::filesystem;
using testing::HostFolder;
using testing::WriteBytes;

// KindOf, ListFolder, MoveEntry and RemoveEntry are held here to what each name itself is and to
// the errno value a failure gives.
TEST(FolderEntries, TellWhatLiesUnderEachName) {
  HostFolder folder;
  const fs::path root = folder.Root();
  WriteBytes(root / "file", "x");
  fs::create_symlink(root / "file", root / "link");
  // Nothing lies under the target's name, so a look through this link would find None; the Link
  // expected below shows that the name itself is looked at.
  fs::create_symlink(root / "nothing", root / "dangling");
  ASSERT_EQ(mkfifo((root / "fifo").c_str(), 0600), 0);
  // The data folder is not made here: it comes with HostFolder, as does the plugin folder in the
  // listing below.
  const std::pair<std::string, EntryKind> cases[] = {
      {"file", EntryKind::File},  {"link", EntryKind::Link}, {"dangling", EntryKind::Link},
      {"fifo", EntryKind::Other}, {"data", EntryKind::Folder}, {"nothing", EntryKind::None},
  };
  for (const auto& [name, kind] : cases) EXPECT_EQ(KindOf((root / name).string()), kind) << name;
  std::vector<std::string> names;
  ASSERT_EQ(ListFolder(root.string() + "/", names), 0);
  // The system lists a folder in no promised order, so the names are sorted before they are
  // compared. The links and the FIFO are listed like files, and the dot entries are left out.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"dangling", "data", "fifo", "file", "link", "plugin"}));
  names.clear();
  EXPECT_EQ(ListFolder((root / "nothing").string() + "/", names), ENOENT);
}

TEST(FolderEntries, AreMovedAndRemovedByName) {
  HostFolder folder;
  const fs::path root = folder.Root();
  WriteBytes(root / "file", "x");
  fs::create_symlink(root / "file", root / "link");
  EXPECT_EQ(RemoveEntry((root / "link").string()), 0);
  EXPECT_TRUE(fs::exists(root / "file")) << "a link goes, not what it points to";
  // EISDIR is what Linux gives when a folder is unlinked; POSIX names EPERM for it.
  EXPECT_EQ(RemoveEntry((root / "data").string()), EISDIR);
  EXPECT_EQ(MoveEntry((root / "file").string(), (root / "moved").string()), 0);
  // The move above took the name away, so the same move again has no source, though its
  // destination exists.
  EXPECT_EQ(MoveEntry((root / "file").string(), (root / "moved").string()), ENOENT);
  EXPECT_EQ(RemoveEntry((root / "file").string()), ENOENT);
}

TEST(FolderEntries, TellWhenTheyWereWritten) {
  HostFolder folder;
  const fs::path file = folder.Root() / "file";
  EXPECT_EQ(WrittenAt(file.string()), std::nullopt);
  WriteBytes(file, "x");
  // An hour back tells the file's own time from the moment of the call. The file clock and the
  // system clock may count from different epochs, so a time carried over unconverted would miss
  // the window of 59 to 61 minutes below.
  fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(1));
  const std::optional<WallTime> written = WrittenAt(file.string());
  ASSERT_TRUE(written);
  const auto age = std::chrono::system_clock::now() - *written;
  EXPECT_GT(age, std::chrono::minutes(59));
  EXPECT_LT(age, std::chrono::minutes(61));
}

}  // namespace
}  // namespace pugnora
