#pragma once
// A small bout for the fight engine's tests: two named fighters at full
// health, a referee, one move in all 50 slots, one-minute rounds, and the
// screen ready for play-by-play at row 6. The platform also keeps what the
// screen showed each time the program waited for a key.
#include <string>
#include <vector>

#include "screen/screen.h"
#include "test_platform.h"

namespace pugnora::testing {

class RecordingPlatform : public TestPlatform {
 public:
  // Rows 1 to 25 of the screen at each wait, trailing blanks removed.
  std::vector<std::vector<std::string>> screensAtWait;

  std::string WaitForKeyboard() override {
    std::vector<std::string> rows;
    for (int r = 1; r <= kRows; ++r) rows.push_back(Row(r));
    screensAtWait.push_back(rows);
    return TestPlatform::WaitForKeyboard();
  }
};

struct FightBout {
  RecordingPlatform platform;
  Bout bout;

  FightBout() {
    Bout& b = bout;
    b.platform = &platform;
    SetStartValues(b);
    FillWordTables(b);
    SizeRoundTables(b);
    b.positionText = {"", "in the center of the ring", "in the corner", "near the ropes"};
    b.favoredNameA = "Tarquel";
    b.favoredNameB = "Halvorsk";
    b.refereeName = "Ref Mills";
    b.fighter[1].name = "Rocco";
    b.fighter[2].name = "Dmitri";
    for (int i = 1; i <= 2; ++i) b.fighter[i].health = b.fighter[i].healthMax = 500;
    FillSlots(1, "a left hook", 10);
    FillSlots(2, "a left hook", 10);
    b.round = 1;
    b.roundLength = 60;
    b.clock = 0;
    b.attacker = 1;
    SetColor(b, kYellow, kBlue);
    ClearScreen(b);
    Locate(b, 6, 1);
  }

  Fighter& F(int i) { return bout.fighter[i]; }

  void FillSlots(int i, const char* move, float value) {
    for (int s = 1; s <= kSlots; ++s) {
      bout.fighter[i].moveName[s] = move;
      bout.fighter[i].moveValue[s] = value;
    }
  }

  // The play-by-play rows from 6 up to the cursor's row.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (int r = 6; r < platform.screen.CursorRow(); ++r) lines.push_back(platform.Row(r));
    return lines;
  }

  // Every scripted draw was used, no more and no fewer.
  bool AllDrawn() const { return platform.fractions.empty(); }
};

using Lines = std::vector<std::string>;

}  // namespace pugnora::testing
