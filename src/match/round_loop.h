#pragma once
#include "bout/bout.h"

namespace pugnora {

// Runs the rounds from `round` to `roundCount`, or until an exchange ends
// the fight.
void RunRounds(Bout& b);

}  // namespace pugnora
