// A file one process at a time takes, on Windows: the handle that holds it
// shares it with no other opener, until it is let go or its process ends;
// its holder may still remove it; what cannot be taken is named as it is
// known.
#include "os/held_file.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "os/folder_entries.h"
#include "temporary_folder.h"

namespace pugnora {
namespace {

using testing::TemporaryFolder;

constexpr FileBound kTenBytes = {10, "a test file"};

TEST(WindowsHeldFile, IsHeldByOneTakerAtATime) {
  TemporaryFolder folder;
  folder.Write("PUGNORA.TKN", "request");
  const std::string path = folder.Prefix() + "PUGNORA.TKN";
  HeldFile first;
  HeldFile second;
  std::string cause;
  ASSERT_EQ(first.Take(path, "TAKEN", cause), HeldFile::Taken::Held) << cause;
  EXPECT_EQ(second.Take(path, "TAKEN", cause), HeldFile::Taken::HeldElsewhere);
  const FileRead read = first.Read(kTenBytes);
  ASSERT_TRUE(read) << read.cause;
  EXPECT_EQ(*read, "request");
  EXPECT_EQ(*first.Read(kTenBytes), "request") << "read again from its start";
  first.LetGo();
  EXPECT_EQ(second.Take(path, "TAKEN", cause), HeldFile::Taken::Held);
  EXPECT_EQ(cause, "");
}

// The bridge removes the request it serves while it still holds it, so
// that no other bridge takes it meanwhile.
TEST(WindowsHeldFile, ItsHolderRemovesItWhileHoldingIt) {
  TemporaryFolder folder;
  folder.Write("PUGNORA.TKN", "request");
  const std::string path = folder.Prefix() + "PUGNORA.TKN";
  HeldFile held;
  std::string cause;
  ASSERT_EQ(held.Take(path, "TAKEN", cause), HeldFile::Taken::Held) << cause;
  EXPECT_EQ(RemoveEntry(path), 0);
  held.LetGo();
  EXPECT_EQ(folder.Names(), std::vector<std::string>{});
}

TEST(WindowsHeldFile, WhatCannotBeTakenOrReadIsNamedAsItIsKnown) {
  TemporaryFolder folder;
  folder.Write("eleven", "0123456789A");
  std::filesystem::create_directory(folder.Path("folder"));
  const struct {
    std::string name;
    bool taken;
    std::string why;
  } cases[] = {
      {"nothing", false, "No such file or directory"},
      {"eleven", true, "larger than a test file may be (10 bytes)"},
      {"folder", true, "Is a directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HeldFile held;
    std::string cause;
    const HeldFile::Taken taken = held.Take(folder.Prefix() + c.name, "NAME", cause);
    EXPECT_EQ(taken, c.taken ? HeldFile::Taken::Held : HeldFile::Taken::Failed);
    EXPECT_EQ(c.taken ? held.Read(kTenBytes).cause : cause, "NAME: " + c.why);
  }
}

}  // namespace
}  // namespace pugnora
