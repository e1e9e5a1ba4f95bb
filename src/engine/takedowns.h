#pragma once
// A move that is no strike: the takedown the exchange leads to. Inline, as
// the exchange is: see strike_exchange.h.
#include <array>
#include <string_view>

#include "engine/engine.h"
#include "results/results.h"
#include "screen/screen.h"

namespace pugnora {

namespace takedowns {

// A takedown that succeeds, told by Roll(3) of 1, 2 or 3.
inline constexpr std::array<ActionLine, 3> kTakedownLines = {{
    {" takes ", true, " down with "},
    {" executes ", false, ""},
    {" puts ", true, " on the mat with "},
}};

inline void TakenDown(Bout& b, const Exchange& e, std::string_view move, float value) {
  TellAction(b, e, kTakedownLines, move);
  AddRoundPoints(b, b.attacker, 5);
  const float damage = value * (Roll(b, 20) * 0.01f + 0.8f) + e.attacker.powerBonus / 2;
  e.defender.health -= damage;
}

// Both go down; now and then the referee scores it as a knockdown for one
// of them, worth points but no count.
inline void PartlyBlocked(Bout& b, const Exchange& e, std::string_view move) {
  const std::string& attacker = e.attacker.name;
  const std::string& defender = e.defender.name;
  PrintPlay(b, attacker, " executes ", move, ", but ", defender, " partially blocks it and both go down.");
  const float k = Roll(b, 30);
  if (k < 3) {
    PrintPlay(b, b.refereeName, " rules it a knockdown for ", attacker, ".");
    AddRoundPoints(b, b.attacker, 5);
  } else if (k > 28) {
    PrintPlay(b, b.refereeName, " rules it a knockdown for ", defender, ".");
    AddRoundPoints(b, DefenderOf(b), 5);
  }
}

}  // namespace takedowns

// `e`: the exchange's fighters, as the exchange looked them up.
inline void ResolveTakedown(Bout& b, const Exchange& e, std::string_view move, float value) {
  const float takedownThreshold = 75 - value / 4 - (100 - PercentOf(e.attacker) / 2) + e.attacker.grappleBonus / 2;
  const float roll = Roll(b, 100);
  if (roll < takedownThreshold) {
    takedowns::TakenDown(b, e, move, value);
  } else if (roll < takedownThreshold + 10) {
    takedowns::PartlyBlocked(b, e, move);
  } else {
    PrintPlay(b, e.attacker.name, " tries ", move, ", but ", e.defender.name, " blocks it.");
  }
  PrintPlay(b, b.refereeName, " orders both to their feet.");
  PrintPlay(b, b.refereeName, " continues the fight.");
  b.clock += 6 - Roll(b, 3);
}

}  // namespace pugnora
