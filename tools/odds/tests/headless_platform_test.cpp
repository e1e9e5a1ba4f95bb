/*
 * Checks a platform that runs bouts without a screen: the keys it answers to waits, where its
 * reads go and the random draws it gives. Platforms set up side by side, alike or differing in one
 * flag, show what each answer depends on. The last test checks that runs with neighbouring seeds
 * share no bout seed.
 */
#include "headless_platform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "host_folder.h"
#include "test_platform.h"

namespace pugnora::odds {
namespace {

using pugnora::testing::Polled;
using testing::HostFolder;

TEST(HeadlessPlatform, WaitsAreAnsweredWithABlankAndOvertimeOnlyWhenAccepted) {
  Bout b;
  HeadlessPlatform declining({}, false);
  HeadlessPlatform accepting({}, true);
  declining.StartBout(b, 1);
  accepting.StartBout(b, 1);
  EXPECT_EQ(declining.WaitKey(Wait::Result), " ");
  EXPECT_EQ(accepting.WaitKey(Wait::Result), " ");
  b.overtimeOffered = 1;
  // Of the waits tried here, only this one tells the two platforms apart.
  EXPECT_EQ(declining.WaitKey(Wait::OvertimeOffer), " ");
  EXPECT_EQ(accepting.WaitKey(Wait::OvertimeOffer), "o");
  EXPECT_EQ(Polled(accepting), "");
  EXPECT_FALSE(accepting.screen.Drawing());
}

TEST(HeadlessPlatform, ReadsTheCardAndTheDataFromTheirOwnFolders) {
  HostFolder folder;
  // The host folder may come from DOS with upper-case names.
  std::filesystem::rename(folder.Root() / "data" / "zeb.inf", folder.Root() / "data" / "ZEB.INF");
  // The card is no longer called card.cnf, so the read below finds it only through the path given
  // to the platform.
  std::filesystem::rename(folder.CardPath(), folder.Root() / "plugin" / "match.txt");
  HeadlessPlatform p({(folder.Root() / "plugin" / "match.txt").string(), folder.DataDir()}, false);
  const auto card = p.ReadFile(FileArea::Plugin, "card.cnf");
  ASSERT_TRUE(card.has_value());
  EXPECT_EQ(card->rfind("1\r\nAlpha\r\n", 0), 0u);
  const auto info = p.ReadFile(FileArea::HostData, "zeb.inf");
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->rfind("7\r\n", 0), 0u);
  EXPECT_FALSE(p.ReadFile(FileArea::HostData, "card.cnf").has_value());
  EXPECT_FALSE(p.ReadFile(FileArea::HostData, "missing.dat").has_value());
}

TEST(HeadlessPlatform, TheBoutSeedSetsTheDraws) {
  HeadlessPlatform a({}, false);
  HeadlessPlatform b({}, false);
  Bout bout;
  a.StartBout(bout, 99);
  b.StartBout(bout, 99);
  for (int i = 0; i < 5; ++i) {
    const float f = a.RandomFraction();
    EXPECT_EQ(f, b.RandomFraction());
    EXPECT_GE(f, 0.0f);
    EXPECT_LT(f, 1.0f);
  }
}

TEST(BoutSeed, NeighbouringBoutsAndSeedsAllDiffer) {
  std::set<std::uint64_t> seeds;
  for (std::uint64_t seed = 0; seed < 20; ++seed) {
    for (std::uint64_t bout = 1; bout <= 500; ++bout) seeds.insert(BoutSeed(seed, bout));
  }
  // A set drops duplicates, so 20 seeds of 500 bouts leave 10,000 entries only if no two pairs
  // collide.
  EXPECT_EQ(seeds.size(), 20u * 500u);
}

}  // namespace
}  // namespace pugnora::odds
