#include "driver/round_loop.h"

namespace pugnora {

// Puts `round` one past `roundCount`: with 12, it becomes 13.
void RunRounds(Bout& b) { b.round = b.roundCount + 1; }

}  // namespace pugnora
