#pragma once
// The strike exchange, the innermost step of the fight: some eighty a bout.
// It is inline, with the takedown it may turn into, so that the round loop
// fights a whole round without a call at every exchange.
#include <array>
#include <string_view>

#include "engine/engine.h"
#include "engine/takedowns.h"
#include "results/results.h"
#include "screen/screen.h"

namespace pugnora {

namespace strike_exchange {

// Every exchange that does not end the fight or the round takes 0.1 to 1.5 s.
inline void AdvanceClock(Bout& b) { b.clock += Roll(b, 15) * 0.1f; }

// A landed strike, told by Roll(3) of 1, 2 or 3.
inline constexpr std::array<ActionLine, 3> kLandedLines = {{
    {" connects with ", false, ""},
    {" hits ", true, " with "},
    {" nails ", true, " with "},
}};

// The defender went down: the knockdown limit ends the fight at once,
// otherwise the knockdown scores and the referee counts.
inline void KnockedDown(Bout& b, const Exchange& e) {
  PrintPlay(b, e.defender.name, " goes down!");
  float& scored = Knockdowns(b, b.attacker, b.round);
  scored += 1;
  if (b.knockdownLimitOn == 1 && scored == b.knockdownLimit) {
    StopFight(b, false);
    return;
  }
  AddRoundPoints(b, b.attacker, 10);
  if (KnockdownCount(b) == 1) {
    b.finishKind = 1;
    return;
  }
  if (b.bellDuringCount == 1) return;  // the count has already moved the clock
  AdvanceClock(b);
}

// `favoredA`: whether the attacker's name is favoredNameA.
inline void Landed(Bout& b, const Exchange& e, std::string_view move, float value, bool favoredA) {
  Fighter& attacker = e.attacker;
  Fighter& defender = e.defender;

  TellAction(b, e, kLandedLines, move);
  attacker.punchesLanded += 1;
  attacker.punchesInBout += 1;
  float damage = value * (Roll(b, 25) * 0.01f + 0.8f) + attacker.powerBonus / 2.5f;
  if (favoredA) damage *= 3;
  defender.health -= damage;

  const float p = PercentOf(defender);
  const float a = Roll(b, 10);
  const float extra = Roll(b, 3);
  const bool rocked = (damage > value + 7.75f && value >= 10) || (p < 5 && a < 4) || (favoredA && extra == 1);
  if (rocked) {
    PrintPlay(b, defender.name, " is rocked by the punch.");
    const float r = Roll(b, 100);
    if (r > PercentOf(defender) - damage / 2 && r > 5) {
      KnockedDown(b, e);
      return;
    }
    // Still standing but badly hurt: the referee or the corner may step in.
    const float hurt = PercentOf(defender);
    const float s = Roll(b, 10);
    if (hurt < 15 && s < 4) {
      StopFight(b, true);
      return;
    }
  }
  if (Roll(b, 100) < 15 && CutCheck(b, DefenderOf(b)) == 1) {
    StopFight(b, true);
    return;
  }
  AdvanceClock(b);
}

// A strike that does not land is blocked or missed; both cost health.
inline void NotLanded(Bout& b, const Exchange& e, std::string_view move) {
  Fighter& attacker = e.attacker;
  Fighter& defender = e.defender;
  const float a = Roll(b, 5);
  const float c = Roll(b, 10);
  const bool healthier = attacker.health > defender.health;
  if ((!healthier && a < 4) || (healthier && c < 3)) {
    PrintPlay(b, defender.name, " blocks ", move, " by ", attacker.name, ".");
    defender.health -= Roll(b, 3);
    attacker.health -= Roll(b, 3);
  } else {
    PrintPlay(b, attacker.name, " misses ", move, ".");
    attacker.health -= 1;
  }
  AdvanceClock(b);
}

}  // namespace strike_exchange

// Always inline: the compiler would not take a function this large into
// the round loop of its own accord.
[[gnu::always_inline]] inline void StrikeExchange(Bout& b) {
  const Exchange e = ExchangeOf(b);
  Fighter& attacker = e.attacker;
  const int slot = CheckedIndex(b, Roll(b, kSlots), 1, kSlots, "move slot");
  const MoveName& move = attacker.moveName[slot];
  const float value = attacker.moveValue[slot];
  if (!move.strike) {
    ResolveTakedown(b, e, move, value);
    return;
  }

  const float percent = PercentOf(attacker);
  const float hitThreshold = 100 - value / 5 - (100 - percent / 2) + attacker.strikeBonus / 2;
  float hit = Roll(b, 100);
  const bool favoredA = attacker.name == b.favoredNameA;
  if (favoredA || attacker.name == b.favoredNameB) hit = Roll(b, 20);
  const float desperation = Roll(b, 10);
  if (hit < hitThreshold || (percent < 10 && desperation < 3)) {
    strike_exchange::Landed(b, e, move, value, favoredA);
  } else {
    strike_exchange::NotLanded(b, e, move);
  }
}

}  // namespace pugnora
