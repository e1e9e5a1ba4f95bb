#pragma once
// What the odds tool counts over many bouts: who won and how, injuries,
// overtime, the round each bout ended in, punches and knockdowns.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "bout/bout.h"

namespace pugnora::odds {

struct FighterTally {
  std::uint64_t wins = 0;  // final winners, overtime included
  std::uint64_t byPoints = 0;
  std::uint64_t byKnockout = 0;
  std::uint64_t byTechnicalKnockout = 0;
  std::uint64_t injured = 0;   // bouts after which the fighter was injured
  std::uint64_t cardsOut = 0;  // the cards those injuries keep him out, summed
  std::uint64_t knockdowns = 0;     // knockdowns the fighter scored
  std::uint64_t punchesLanded = 0;

  void Add(const FighterTally& other);
  bool operator==(const FighterTally&) const = default;
};

// For every way a bout can end, the first bout of the run that ended so, by
// its number in the run, so that a typical one can be fought again and
// read; 0 while none has.
struct FirstBouts {
  // Fighters 1 and 2, each by the finish kind of his win: points,
  // knockout, technical knockout.
  std::array<std::array<std::uint64_t, 3>, 2> win{};
  std::uint64_t draw = 0;

  // The lower of each pair: a merge of tallies of any bouts of one run
  // finds the first bouts of them all.
  void Merge(const FirstBouts& other);
  bool operator==(const FirstBouts&) const = default;
};

struct Tally {
  std::uint64_t bouts = 0;
  std::uint64_t draws = 0;
  std::uint64_t overtimes = 0;     // bouts with an overtime round
  std::uint64_t roundsFought = 0;  // a stopped round included
  std::array<FighterTally, 2> fighter{};  // fighters 1 and 2
  std::vector<std::uint64_t> endRound;    // bouts by the round they ended in
  FirstBouts firstBouts;

  void Merge(const Tally& other);
  bool operator==(const Tally&) const = default;
};

// The highest round a bout can end in: the most rounds a card can
// schedule, and the overtime round after them.
inline constexpr std::uint64_t kMaxEndRound = 9999;

// Counts the finished bout `b`, bout `number` (from 1) of its run. The
// values come from the fight as floats; one that cannot be a count or a
// round is not counted, and the reason is returned (empty when the bout was
// counted).
std::string CountBout(const Bout& b, std::uint64_t number, Tally& t);

// The round a finished bout ended in: the stoppage round, else the last
// round fought (the overtime round included). 0 when no round was fought.
float EndRoundOf(const Bout& b);

}  // namespace pugnora::odds
