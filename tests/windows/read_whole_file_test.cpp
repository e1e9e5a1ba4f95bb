// Inputs read whole on Windows: a regular file's bytes exactly, and
// everything else refused before a byte is read, naming the path as given.
#include "os/read_whole_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "temporary_folder.h"

namespace pugnora {
namespace {

using testing::TemporaryFolder;

constexpr FileBound kSmall = {16, "a small file"};

TEST(WindowsReader, AFileIsReadWithItsBytesAsTheyAre) {
  TemporaryFolder folder;
  // The length 12 is given because the text holds a zero byte, at which a plain literal would end.
  // Reading in text mode would turn CR LF into LF and could stop at 0x1a, so equal bytes show that
  // nothing is translated.
  const std::string bytes = std::string("CR LF\r\n\x1a\0end", 12);
  folder.Write("card.cnf", bytes);
  const FileRead read = ReadWholeFile(folder.Prefix() + "card.cnf", kSmall);
  ASSERT_TRUE(read) << read.cause;
  EXPECT_EQ(*read, bytes);
}

TEST(WindowsReader, WhatIsNoFileOfItsBoundIsRefused) {
  TemporaryFolder folder;
  // One byte over the bound of 16, and below it a file of exactly 16, which must still be read:
  // the bound itself is allowed.
  folder.Write("large", std::string(17, 'x'));
  folder.Write("full", std::string(16, 'x'));
  std::filesystem::create_directory(folder.Path("data"));
  const struct {
    std::string path;
    std::string cause;  // empty: read
  } cases[] = {
      {folder.Prefix() + "full", ""},
      {folder.Prefix() + "large", folder.Prefix() + "large: " + TooLarge(kSmall)},
      {folder.Prefix() + "data", folder.Prefix() + "data: Is a directory"},
      {folder.Prefix() + "missing", folder.Prefix() + "missing: No such file or directory"},
      {"NUL", "NUL: not a regular file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const FileRead read = ReadWholeFile(c.path, kSmall);
    // An empty cause in the table stands for a successful read, so each row checks success, and a
    // refused row its whole message too.
    EXPECT_EQ(static_cast<bool>(read), c.cause.empty());
    if (!c.cause.empty()) {
      EXPECT_EQ(read.cause, c.cause);
    }
  }
}

}  // namespace
}  // namespace pugnora
