// The entries of a shared folder by name on Windows: what lies there, a
// folder's own "." the folder itself; listed, moved over what is there and
// removed with the system's reason, a folder never, once a reader that
// holds one lets go; when each was written, on the wall clock.
#include "os/folder_entries.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "os/whole_file.h"
#include "temporary_folder.h"

namespace pugnora {
namespace {

using testing::TemporaryFolder;

TEST(WindowsFolderEntries, TellWhatLiesUnderEachName) {
  TemporaryFolder folder;
  folder.Write("file", "x");
  std::filesystem::create_directory(folder.Path("data"));
  const std::pair<std::string, EntryKind> cases[] = {
      {"file", EntryKind::File},
      {"FILE", EntryKind::File},
      {"data", EntryKind::Folder},
      {".", EntryKind::Folder},
      {"nothing", EntryKind::None},
  };
  for (const auto& [name, kind] : cases) EXPECT_EQ(KindOf(folder.Prefix() + name), kind) << name;
  std::vector<std::string> names;
  ASSERT_EQ(ListFolder(folder.Prefix(), names), 0);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"data", "file"}));
  names.clear();
  EXPECT_EQ(ListFolder(folder.Prefix() + "nothing\\", names), ENOENT);
  EXPECT_EQ(names, std::vector<std::string>{});
  EXPECT_EQ(EntriesWhere(folder.Prefix(), [](const std::string& name) { return name == "file"; }),
            std::vector<std::string>{"file"});
}

TEST(WindowsFolderEntries, AreMovedOverWhatIsThereAndRemovedByName) {
  TemporaryFolder folder;
  folder.Write("PUGNORA.REQ", "request");
  folder.Write("PUGNORA.TKN", "an older one");
  std::filesystem::create_directory(folder.Path("data"));
  EXPECT_EQ(MoveEntry(folder.Prefix() + "PUGNORA.REQ", folder.Prefix() + "PUGNORA.TKN"), 0);
  EXPECT_EQ(folder.Read("PUGNORA.TKN"), "request");
  EXPECT_EQ(MoveEntry(folder.Prefix() + "PUGNORA.REQ", folder.Prefix() + "PUGNORA.TKN"), ENOENT);
  EXPECT_EQ(RemoveEntry(folder.Prefix() + "data"), EISDIR);
  EXPECT_EQ(RemoveEntry(folder.Prefix() + "PUGNORA.TKN"), 0);
  EXPECT_EQ(RemoveEntry(folder.Prefix() + "PUGNORA.TKN"), ENOENT);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"data"});
}

// DOSBox holds a file open, sharing it for reading and writing only, while
// the DOS program reads it: a move over it, its removal, and the writer's
// replacing it wait for it.
TEST(WindowsFolderEntries, AFileAReaderHoldsForAMomentIsMovedOverAndRemovedOnceItLetsGo) {
  TemporaryFolder folder;
  const std::string answer = folder.Prefix() + "PUGNORA.ANS";
  const struct {
    const char* what;
    std::function<int()> call;
    std::vector<std::string> left;
  } cases[] = {
      {"moved over", [&] { return MoveEntry(folder.Prefix() + "new", answer); }, {"PUGNORA.ANS"}},
      {"removed", [&] { return RemoveEntry(answer); }, {}},
      {"written over", [&] { return WholeFileWriter().Write({folder.Prefix(), "PUGNORA.ANS"}, "new").error; },
       {"PUGNORA.ANS"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    folder.Write("PUGNORA.ANS", "the answer");
    folder.Write("new", "new");
    HANDLE reader = CreateFileW(std::filesystem::path(answer).wstring().c_str(), GENERIC_READ,
                                FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    std::thread letGo([reader] {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      CloseHandle(reader);
    });
    EXPECT_EQ(c.call(), 0);
    letGo.join();
    std::filesystem::remove(folder.Path("new"));
    EXPECT_EQ(folder.Names(), c.left);
    if (!c.left.empty()) {
      EXPECT_EQ(folder.Read("PUGNORA.ANS"), "new");
    }
  }
}

TEST(WindowsFolderEntries, TellWhenTheyWereWritten) {
  TemporaryFolder folder;
  const std::string file = folder.Prefix() + "file";
  EXPECT_EQ(WrittenAt(file), std::nullopt);
  folder.Write("file", "x");
  std::filesystem::last_write_time(folder.Path("file"),
                                   std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  const std::optional<WallTime> written = WrittenAt(file);
  ASSERT_TRUE(written);
  const auto age = std::chrono::system_clock::now() - *written;
  EXPECT_GT(age, std::chrono::minutes(59));
  EXPECT_LT(age, std::chrono::minutes(61));
}

}  // namespace
}  // namespace pugnora
