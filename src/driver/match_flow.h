#pragma once
#include "bout/bout.h"

namespace pugnora {

// One whole run of the plugin on the bout's platform. It returns when the
// bout is over and its result files are written; a failure ends the program
// through Platform::Fail instead.
void RunMatch(Bout& b);
// For fighting one card many times over: start-up up to the parsed card
// with the repertoires loaded but not yet filled, and then, on a copy for
// each bout, the fill and the rest of the run (the tale of the tape and its
// key, the start health, the introduction, the fight loop with its overtime
// return, the result files). Together they do what RunMatch does, with the
// same draws.
void LoadMatch(Bout& b);
void RunLoadedMatch(Bout& b);
// The round length in seconds from the card's minutes; a round that never
// ends is a failure.
void SetRoundLength(Bout& b);
// Start health of both fighters; a divisor of 0 is a failure.
void SetStartHealth(Bout& b);
void IntroduceFighters(Bout& b);

}  // namespace pugnora
