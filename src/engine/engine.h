#pragma once
// The fight engine: one exchange and the ways a fight ends early.
#include <array>
#include <string>
#include <string_view>

#include "bout/bout.h"
#include "screen/screen.h"

namespace pugnora {

enum class FinishMethod { Knockout, TechnicalKnockout };

// The fighter without the initiative.
inline float DefenderOf(const Bout& b) { return 3 - b.attacker; }

// The two fighters of the exchange being fought, looked up once: the
// initiative does not change hands within an exchange.
struct Exchange {
  Fighter& attacker;
  Fighter& defender;
};
inline Exchange ExchangeOf(Bout& b) { return {FighterAt(b, b.attacker), FighterAt(b, DefenderOf(b))}; }

// One way of telling the attacker's action: the words after his name,
// whether the defender's name follows, and the words before the move.
struct ActionLine {
  std::string_view verb;
  bool namesDefender;
  std::string_view beforeMove;
};
// Roll(3) picks one of the three lines, which is printed for `move`. The
// line is looked up, not branched on: its roll favours none of the three.
// A line without the defender gets an empty view of his name. Inline: a
// line is told at every landed strike and takedown.
inline void TellAction(Bout& b, const Exchange& e, const std::array<ActionLine, 3>& lines, std::string_view move) {
  const ActionLine& line = lines[static_cast<std::size_t>(CheckedIndex(b, Roll(b, 3), 1, 3, "line") - 1)];
  const std::string& defender = e.defender.name;
  const std::string_view named(defender.data(), line.namesDefender ? defender.size() : 0);
  PrintPlay(b, e.attacker.name, line.verb, named, line.beforeMove, move, ".");
}

// 1 when the defender was knocked out and the knockout stands, else 0.
float KnockdownCount(Bout& b);
// 1 when the bleeding stops the fight, else 0.
float CutCheck(Bout& b, float f);
void RingMovement(Bout& b);
void StopFight(Bout& b, bool towelAllowed);
// Prints the winner sentence, waits for a key (writing plugin.fin on "f")
// and returns the key.
std::string AnnounceFinish(Bout& b, FinishMethod method);

}  // namespace pugnora
