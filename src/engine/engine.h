#pragma once
// The fight engine: one exchange and the ways a fight ends early.
#include <array>
#include <string>
#include <string_view>

#include "bout/bout.h"

namespace pugnora {

enum class FinishMethod { Knockout, TechnicalKnockout };

// The fighter without the initiative.
inline float DefenderOf(const Bout& b) { return 3 - b.attacker; }

// One way of telling the attacker's action: the words after his name,
// whether the defender's name follows, and the words before the move.
struct ActionLine {
  std::string_view verb;
  bool namesDefender;
  std::string_view beforeMove;
};
// Roll(3) picks one of the three lines, which is printed for `move`.
void TellAction(Bout& b, const std::array<ActionLine, 3>& lines, std::string_view move);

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

}  // namespace pugnora
