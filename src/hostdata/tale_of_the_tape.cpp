#include "hostdata/tale_of_the_tape.h"

#include "screen/screen.h"

namespace pugnora {

void ShowTaleOfTheTape(Bout& b) { CenterText(b, "Tale Of The Tape"); }
void PrintWeight(Bout&, float) {}

}  // namespace pugnora
