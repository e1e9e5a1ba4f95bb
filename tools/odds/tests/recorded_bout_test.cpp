// One bout of a run fought again with its text and replay kept: the same
// bout the run counted, and a replay the plugin fights to the same text.
#include <gtest/gtest.h>

#include "host_folder.h"
#include "replay/recorded_run.h"
#include "replay/replay_file.h"
#include "replay/replay_platform.h"
#include "replay_fixture.h"
#include "simulation.h"

namespace pugnora::odds {
namespace {

using testing::Card;
using testing::HostFolder;

// Bout n of a run, recorded on a screen that draws, ends as the run's own
// bout on its quiet screen: the screen never changes a draw.
TEST(RecordedBout, IsTheBoutTheRunCounted) {
  for (bool acceptOvertime : {false, true}) {
    Card card;
    card.settings = "0.2@@3@@3@@n@@";  // short rounds: draws and overtime rounds too
    HostFolder folder(card);
    const LoadedMatch loaded = LoadMatchOnce(folder.Folders());
    ASSERT_EQ(loaded.failure, "");
    const std::string cardText = *ReadFromFolders(folder.Folders(), FileArea::Plugin, "card.cnf");
    HeadlessPlatform platform(folder.Folders(), acceptOvertime);
    Bout work;
    bool overtime = false;
    for (std::uint64_t n = 1; n <= 40; ++n) {
      Tally counted;
      ASSERT_EQ(FightOneBout(loaded.snapshot, work, platform, 13, n, counted), "");
      const RecordedBout recorded = FightRecordedBout(loaded.snapshot, cardText, BoutSeed(13, n), acceptOvertime);
      ASSERT_EQ(recorded.failure, "");
      Tally again;
      ASSERT_EQ(CountBout(recorded.bout, n, again), "");
      EXPECT_TRUE(again == counted) << "bout " << n;
      EXPECT_EQ(recorded.bout.clock, work.clock) << "bout " << n;
      overtime = overtime || recorded.bout.overtime == 1;

      // Its replay is the bout again, to the letter of its transcript.
      Replay replay;
      ASSERT_FALSE(ReadReplay(recorded.replay, replay)) << "bout " << n;
      EXPECT_EQ(replay.cardText, cardText);
      ReplayPlatform replaying(replay.keys, replay.seed);
      Bout fought;
      EXPECT_EQ(pugnora::testing::TranscriptOfReplay(replay, replaying, fought), recorded.transcript)
          << "bout " << n;
    }
    EXPECT_EQ(overtime, acceptOvertime);
  }
}

}  // namespace
}  // namespace pugnora::odds
