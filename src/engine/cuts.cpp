#include "engine/engine.h"
#include "screen/screen.h"

namespace pugnora {

namespace {

constexpr int kCrimsonMask = 5;

// A check that ends at a stage stops the fight when Roll(100) is below this.
constexpr float kStopBelow[kCrimsonMask + 1] = {0, 2, 4, 15, 20, 40};

int CutStage(Bout& b, float level) { return CheckedIndex(b, level, 0, kCrimsonMask, "cut level"); }

const char* SmallCutPlace(float roll) {
  if (roll == 1) return "on his lip.";
  if (roll == 2) return "on his nose.";
  if (roll == 3) return "over his left eye.";
  return "over his right eye.";
}

// Tells the stage just reached and applies what it costs the fighter.
void ReachStage(Bout& b, Fighter& f, int stage) {
  switch (stage) {
    case 1:
      PrintPlay(b, f.name, " has a small cut ", SmallCutPlace(Roll(b, 4)));
      f.strikeBonus -= 5;
      break;
    case 2:
      PrintPlay(b, "There is a trickle of blood running down the face of ", f.name, ".");
      f.strikeBonus -= 3;
      break;
    case 3:
      PrintPlay(b, f.name, " is now bleeding steadily", Roll(b, 2) == 1 ? " from the nose." : " from the mouth.");
      f.powerBonus -= 3;
      break;
    case 4:
      PrintPlay(b, f.name, " is now bleeding from both his mouth and his nose.");
      f.grappleBonus -= 2;
      break;
    default:
      PrintPlay(b, f.name, " is wearing a crimson mask.");
      f.health -= 30;
      break;
  }
}

}  // namespace

// Each check below the crimson mask worsens the bleeding by one stage, one
// time in five by two; a skipped stage is neither told nor applied.
float CutCheck(Bout& b, float f) {
  Fighter& fighter = FighterAt(b, f);
  if (fighter.cutLevel != kCrimsonMask) {
    if (Roll(b, 20) < 5) fighter.cutLevel += 1;
    if (fighter.cutLevel > 4) fighter.cutLevel = 4;
    fighter.cutLevel += 1;
    ReachStage(b, fighter, CutStage(b, fighter.cutLevel));
  }
  const int stage = CutStage(b, fighter.cutLevel);
  return Roll(b, 100) < kStopBelow[stage] ? 1.0f : 0.0f;
}

}  // namespace pugnora
