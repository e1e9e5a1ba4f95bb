#include "engine/engine.h"
#include "screen/screen.h"

namespace pugnora {

namespace {

constexpr float kCenter = 1;
constexpr float kCorner = 2;
constexpr float kRopes = 3;

// Where a roll of r drives the fighters from `position`; the same position
// when they stay. Once out of the center they never return to it.
float DrivenTo(float position, float r) {
  if (position == kCenter) {
    if (r <= 60) return kRopes;
    if (r <= 71) return kCorner;
  } else if (position == kCorner) {
    if (r <= 15) return kRopes;
  } else if (position == kRopes) {
    if (r <= 30) return kCorner;
  }
  return position;
}

}  // namespace

void RingMovement(Bout& b) {
  const float to = DrivenTo(b.ringPosition, Roll(b, 100));
  if (to != b.ringPosition) {
    // Stored first, so that the status area redrawn with the line shows it.
    b.ringPosition = to;
    const std::string& attacker = FighterAt(b, b.attacker).name;
    const std::string& defender = FighterAt(b, DefenderOf(b)).name;
    PrintPlay(b, attacker, " drives ", defender, to == kRopes ? " toward the ropes." : " into the corner.");
  }
  b.clock += 2 * RandomFraction(b);
  DrawStatusBar(b);
}

}  // namespace pugnora
