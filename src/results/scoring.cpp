/*
 * Compares both fighters' landed punches and credits the higher count.
 */
#include "results/results.h"

namespace pugnora {

void AwardPunchesPoints(Bout& b) {
  const float landed1 = FighterAt(b, 1).punchesLanded;
  const float landed2 = FighterAt(b, 2).punchesLanded;
  // Lands in b.round, so call before that advances.
  if (landed1 > landed2) AddRoundPoints(b, 1, 5);
  if (landed2 > landed1) AddRoundPoints(b, 2, 5);
}

}  // namespace pugnora
