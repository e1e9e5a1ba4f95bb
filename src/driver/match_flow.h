#pragma once
#include "driver/bout.h"

namespace pugnora {

// One whole run of the plugin on the bout's platform. It returns when the
// bout is over and its result files are written; a failure ends the program
// through Platform::Fail instead.
void RunMatch(Bout& b);
// Start-up up to the parsed card: the version gate, the roster, the card
// (repertoires loaded but not yet filled) and the settings.
void LoadMatch(Bout& b);
// The rest of the run on a loaded card: the repertoire fill, the tale of the
// tape and its key, the start health, the introduction, the fight loop with
// its overtime return, and the result files.
void RunLoadedMatch(Bout& b);
// Start health of both fighters; a divisor of 0 is a failure.
void SetStartHealth(Bout& b);
void IntroduceFighters(Bout& b);

}  // namespace pugnora
