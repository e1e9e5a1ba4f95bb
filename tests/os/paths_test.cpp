// Paths as the system resolves them: the plugin folder as a prefix, folders
// through links, and real paths.
#include "os/paths.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "host_on_disk.h"

namespace pugnora {
namespace {

namespace fs = std::filesystem;

TEST(PluginFolder, IsTheOneThePlatformTakes) {
  // The result is a prefix put straight before a file name. For the current folder it is empty,
  // which leaves the name relative; otherwise it ends in one slash, added to "zeb/pugnora" and not
  // doubled on "/zeb/pugnora/".
  EXPECT_EQ(PluginFolder(""), "");
  EXPECT_EQ(PluginFolder("."), "");
  EXPECT_EQ(PluginFolder("zeb/pugnora"), "zeb/pugnora/");
  EXPECT_EQ(PluginFolder("/zeb/pugnora/"), "/zeb/pugnora/");
}

TEST(IsFolder, AFolderOrALinkToOne) {
  const testing::HostFolder host;
  fs::create_symlink(host.Plugin(), host.Root() / "to-plugin");
  fs::create_symlink(host.CardPath(), host.Root() / "to-card");
  fs::create_symlink(host.Root() / "missing", host.Root() / "dangling");
  EXPECT_TRUE(IsFolder(host.Plugin().string()));
  EXPECT_TRUE(IsFolder((host.Root() / "to-plugin").string()));
  EXPECT_FALSE(IsFolder(host.CardPath()));
  // The link is followed, and what it leads to is a file, so the answer is no, as for the card
  // itself.
  EXPECT_FALSE(IsFolder((host.Root() / "to-card").string()));
  EXPECT_FALSE(IsFolder((host.Root() / "dangling").string()));
  EXPECT_FALSE(IsFolder((host.Root() / "missing").string()));
  EXPECT_FALSE(IsFolder(""));
}

TEST(RealPath, LinksDotsAndDoubleDotsResolved) {
  const testing::HostFolder host;
  fs::create_symlink(host.Plugin(), host.Root() / "to-plugin");
  // The root may itself lie below a link, so the expected paths are built on its real path.
  const std::optional<std::string> real = RealPath(host.Root().string());
  ASSERT_TRUE(real.has_value());
  // Step by step: to-plugin leads to the plugin folder, the dot stays there, the double dot goes
  // up to the root, and data lies below it; the closing slash is dropped.
  EXPECT_EQ(RealPath((host.Root() / "to-plugin/./../data/").string()), *real + "/data");
  EXPECT_EQ(RealPath((host.Root() / "to-plugin/card.cnf").string()), *real + "/plugin/card.cnf");
  EXPECT_EQ(RealPath((host.Root() / "missing").string()), std::nullopt);
}

}  // namespace
}  // namespace pugnora
