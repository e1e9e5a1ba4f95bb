/*
 * Gives the engine's steps bodies that leave the bout unchanged and draw no rolls.
 */
#include "engine/engine.h"

namespace pugnora {

void StrikeExchange(Bout&) {}
float KnockdownCount(Bout&) { return 0; }
float CutCheck(Bout&, float) { return 0; }
void RingMovement(Bout&) {}
void ResolveTakedown(Bout&, const std::string&, float) {}
void StopFight(Bout&, bool) {}
// The empty key equals neither "c" nor "f".
std::string AnnounceFinish(Bout&, FinishMethod) { return {}; }

}  // namespace pugnora
