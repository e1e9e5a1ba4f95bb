// Paths as Windows spells them: drive letters, backslashes and slashes,
// each the user's own text.
#include "os/paths.h"

#include <gtest/gtest.h>

#include <string>

#include "temporary_folder.h"

namespace pugnora {
namespace {

TEST(WindowsPaths, TheFolderPartEndsAtAnySeparator) {
  const struct {
    std::string path;
    std::size_t folder;
    std::string prefix;  // of the path taken as a folder
  } cases[] = {
      {"C:\\zeb\\pugnora\\card.cnf", 15, "C:\\zeb\\pugnora\\card.cnf\\"},
      {"../data/moves.dat", 8, "../data/moves.dat\\"},
      {"C:card.cnf", 2, "C:card.cnf\\"},
      {"C:", 2, "C:"},
      {"data\\", 5, "data\\"},
      {"card.cnf", 0, "card.cnf\\"},
      {"", 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(FolderPartLength(c.path), c.folder);
    EXPECT_EQ(AsFolderPrefix(c.path), c.prefix);
  }
}

TEST(WindowsPaths, TheRealPathIsInTheDriveLetterForm) {
  testing::TemporaryFolder folder;
  folder.Write("card.cnf", "");
  const std::optional<std::string> real = RealPath(folder.Prefix() + "card.cnf");
  ASSERT_TRUE(real);
  EXPECT_EQ(real->substr(1, 2), ":\\") << *real;
  EXPECT_TRUE(real->ends_with("\\card.cnf")) << *real;
  EXPECT_TRUE(IsFolder(folder.Prefix()));
  EXPECT_FALSE(IsFolder(folder.Prefix() + "card.cnf"));
  EXPECT_FALSE(RealPath(folder.Prefix() + "missing"));
}

}  // namespace
}  // namespace pugnora
