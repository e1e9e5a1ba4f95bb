/*
 * Scripts the draws of RingMovement, then checks the stored position, the play-by-play line, the
 * clock and the status row on the screen.
 */
#include "engine/engine.h"
#include "fight_fixture.h"

namespace pugnora {
namespace {

using testing::FightBout;
using testing::Lines;

// Every move of the table, stored before the line so that the status area
// drawn with it already shows the new position; the clock moves either way.
TEST(RingMovement, AllMoves) {
  // Rolls sit on both sides of each limit: from 1, up to 60 gives 3, 61 to 71 gives 2, and 72
  // stays.
  struct Case {
    float from;
    int roll;
    float to;
    const char* line;
  } cases[] = {
      {1, 1, 3, "Rocco drives Dmitri toward the ropes."},  {1, 60, 3, "Rocco drives Dmitri toward the ropes."},
      {1, 61, 2, "Rocco drives Dmitri into the corner."},  {1, 71, 2, "Rocco drives Dmitri into the corner."},
      {1, 72, 1, nullptr},                                 {1, 100, 1, nullptr},
      {2, 15, 3, "Rocco drives Dmitri toward the ropes."}, {2, 16, 2, nullptr},
      {3, 30, 2, "Rocco drives Dmitri into the corner."},  {3, 31, 3, nullptr},
  };
  // Indexed by position, which starts at 1, so entry 0 is only a filler.
  const char* const shown[] = {"", "They are in the center of the ring.", "They are in the corner.",
                               "They are near the ropes."};
  for (const auto& c : cases) {
    FightBout t;
    t.bout.ringPosition = c.from;
    t.bout.clock = 10;
    t.platform.Rolls({{c.roll, 100}});
    // Drawn after the position roll; 0.75 moves the clock by 1.5 seconds.
    t.platform.fractions.push_back(0.75f);
    RingMovement(t.bout);
    EXPECT_EQ(t.bout.ringPosition, c.to) << c.from << " " << c.roll;
    EXPECT_EQ(t.Lines(), c.line ? Lines{c.line} : Lines{}) << c.from << " " << c.roll;
    EXPECT_FLOAT_EQ(t.bout.clock, 11.5f);
    const std::string position = shown[static_cast<int>(c.to)];
    const int length = static_cast<int>(position.size());
    // The text ends at column 80: 24 characters start at column 57.
    EXPECT_EQ(t.platform.Text(4, 81 - length, length), position);
    // Columns 40 to 56 must then be blank, or a longer earlier text would show through.
    EXPECT_EQ(t.platform.Text(4, 40, 41 - length), std::string(41 - length, ' '));
    EXPECT_EQ(t.platform.Row(4).substr(0, 11), "Time: 00:48");  // redrawn after the clock moved
    EXPECT_TRUE(t.AllDrawn());
  }
}

TEST(RingMovement, TheAttackerDrives) {
  FightBout t;
  t.bout.attacker = 2;
  // 61 leads to the corner only from position 1, where the fixture's bout starts.
  t.platform.Rolls({{61, 100}});
  t.platform.fractions.push_back(0.0f);
  RingMovement(t.bout);
  EXPECT_EQ(t.Lines(), Lines{"Dmitri drives Rocco into the corner."});
  EXPECT_EQ(t.bout.clock, 0);
}

}  // namespace
}  // namespace pugnora
