// A file one process at a time takes: a second taker is told that someone
// holds it, until the first lets go; what it reads is refused as the
// reader refuses it, and a link is never opened.
#include "os/held_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host_on_disk.h"

namespace pugnora {
namespace {

namespace fs = std::filesystem;
using testing::HostFolder;
using testing::WriteBytes;

constexpr FileBound kTenBytes = {10, "a test file"};

TEST(HeldFile, IsHeldByOneTakerAtATime) {
  HostFolder folder;
  const std::string path = (folder.Root() / "taken").string();
  WriteBytes(path, "request");
  HeldFile first;
  HeldFile second;
  std::string cause;
  ASSERT_EQ(first.Take(path, "TAKEN", cause), HeldFile::Taken::Held);
  EXPECT_EQ(second.Take(path, "TAKEN", cause), HeldFile::Taken::HeldElsewhere);
  EXPECT_EQ(*first.Read(kTenBytes), "request");
  first.LetGo();
  ASSERT_EQ(second.Take(path, "TAKEN", cause), HeldFile::Taken::Held);
  EXPECT_EQ(cause, "");
  // Gone with its holder, as when the process ends.
  {
    HeldFile third;
    EXPECT_EQ(third.Take(path, "TAKEN", cause), HeldFile::Taken::HeldElsewhere);
  }
  second.LetGo();
  HeldFile fourth;
  EXPECT_EQ(fourth.Take(path, "TAKEN", cause), HeldFile::Taken::Held);
}

TEST(HeldFile, WhatCannotBeTakenOrReadIsNamedAsItIsKnown) {
  HostFolder folder;
  const fs::path root = folder.Root();
  WriteBytes(root / "eleven", "0123456789A");
  fs::create_symlink(root / "eleven", root / "link");
  fs::create_directory(root / "folder");
  const struct {
    std::string name;
    bool taken;
    std::string why;
  } cases[] = {
      {"link", false, "a symbolic link, not read through"},
      {"nothing", false, "No such file or directory"},
      {"eleven", true, "larger than a test file may be (10 bytes)"},
      {"folder", true, "Is a directory"},
  };
  for (const auto& c : cases) {
    HeldFile held;
    std::string cause;
    const HeldFile::Taken taken = held.Take((root / c.name).string(), "NAME", cause);
    EXPECT_EQ(taken, c.taken ? HeldFile::Taken::Held : HeldFile::Taken::Failed) << c.name;
    EXPECT_EQ(c.taken ? held.Read(kTenBytes).cause : cause, "NAME: " + c.why) << c.name;
  }
}

}  // namespace
}  // namespace pugnora
