// One run at a time in a folder on Windows: a second run is refused at
// once, naming the process that holds the folder, and the folder is free
// again, its lock file gone, as soon as the first is.
#include "os/folder_lock.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "temporary_folder.h"

namespace pugnora {
namespace {

using testing::TemporaryFolder;

TEST(WindowsFolderLock, ASecondRunIsRefusedNamingTheFirst) {
  TemporaryFolder folder;
  FolderLock first;
  ASSERT_EQ(first.Take(folder.Prefix()), "");
  EXPECT_EQ(first.Take(folder.Prefix()), "") << "taken again by the run that holds it";
  FolderLock second;
  EXPECT_EQ(second.Take(folder.Prefix()), "another run of pugnora holds " + folder.Prefix() + " (process " +
                                               std::to_string(GetCurrentProcessId()) + ")");
}

TEST(WindowsFolderLock, TheFolderIsFreeAndCleanOnceTheRunIsGone) {
  TemporaryFolder folder;
  {
    FolderLock first;
    ASSERT_EQ(first.Take(folder.Prefix()), "");
  }
  EXPECT_EQ(folder.Names(), std::vector<std::string>{});
  FolderLock second;
  EXPECT_EQ(second.Take(folder.Prefix()), "");
}

// A folder that cannot hold the lock is written as without one; writing
// there then fails with its own cause.
TEST(WindowsFolderLock, AFolderThatCannotBeLockedIsNoRefusal) {
  TemporaryFolder folder;
  FolderLock lock;
  EXPECT_EQ(lock.Take(folder.Prefix() + "missing\\"), "");
}

}  // namespace
}  // namespace pugnora
