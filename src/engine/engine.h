#pragma once
// The fight engine: one exchange and the ways a fight ends early.
#include <string>
#include <string_view>

#include "bout/bout.h"

namespace pugnora {

enum class FinishMethod { Knockout, TechnicalKnockout };

// The fighter without the initiative.
inline float DefenderOf(const Bout& b) { return 3 - b.attacker; }

void StrikeExchange(Bout& b);
// 1 when the defender was knocked out and the knockout stands, else 0.
float KnockdownCount(Bout& b);
// 1 when the bleeding stops the fight, else 0.
float CutCheck(Bout& b, float f);
void RingMovement(Bout& b);
void ResolveTakedown(Bout& b, std::string_view move, float value);
void StopFight(Bout& b, bool towelAllowed);
// Prints the winner sentence, waits for a key (writing plugin.fin on "f")
// and returns the key.
std::string AnnounceFinish(Bout& b, FinishMethod method);
// Whether the fight throws a move of this name as a strike; any other move
// is a takedown.
bool MoveIsStrike(std::string_view move);

}  // namespace pugnora
