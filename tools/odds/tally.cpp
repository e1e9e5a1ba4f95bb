/*
 * Turns finished bouts into counts and joins the counts of separate parts of a run. CountBout
 * checks a bout's floats and gathers both fighters' figures aside before it writes to the tally,
 * so a refused bout leaves the tally as it was. Merging adds the sums and keeps the lowest bout
 * numbers, so the parts may be joined in any order.
 */
#include "tally.h"

#include <cmath>

#include "screen/screen.h"

namespace pugnora::odds {

namespace {

// Floor, not std::floor: a bout is counted at every bout of a run.
bool IsCount(float v) { return std::isfinite(v) && v >= 0 && v == Floor(v); }

std::string Describe(const std::string& what, float v) { return what + NumberText(v); }

// `first` becomes the lower bout number of the two; 0 is none.
void KeepFirst(std::uint64_t& first, std::uint64_t number) {
  // With 0 as none, 0 and 7 give 7, 7 and 0 stay 7, and 7 and 3 give 3.
  if (number != 0 && (first == 0 || number < first)) first = number;
}

}  // namespace

void FighterTally::Add(const FighterTally& other) {
  wins += other.wins;
  byPoints += other.byPoints;
  byKnockout += other.byKnockout;
  byTechnicalKnockout += other.byTechnicalKnockout;
  injured += other.injured;
  cardsOut += other.cardsOut;
  knockdowns += other.knockdowns;
  punchesLanded += other.punchesLanded;
}

void FirstBouts::Merge(const FirstBouts& other) {
  for (std::size_t i = 0; i < win.size(); ++i) {
    for (std::size_t kind = 0; kind < win[i].size(); ++kind) KeepFirst(win[i][kind], other.win[i][kind]);
  }
  KeepFirst(draw, other.draw);
}

void Tally::Merge(const Tally& other) {
  bouts += other.bouts;
  draws += other.draws;
  overtimes += other.overtimes;
  roundsFought += other.roundsFought;
  for (std::size_t i = 0; i < fighter.size(); ++i) fighter[i].Add(other.fighter[i]);
  // Grows only, with zeros for the new rounds; a shorter `other` leaves the later rounds alone.
  if (endRound.size() < other.endRound.size()) endRound.resize(other.endRound.size());
  for (std::size_t r = 0; r < other.endRound.size(); ++r) endRound[r] += other.endRound[r];
  firstBouts.Merge(other.firstBouts);
}

// Without a stoppage the round counter stands one past the last round fought: 13 gives 12, while a
// stoppage in 5 gives 5.
float EndRoundOf(const Bout& b) { return b.finishKind != 0 ? b.round : b.round - 1; }

std::string CountBout(const Bout& b, std::uint64_t number, Tally& t) {
  // NaN equals none of these, so it is refused too.
  if (b.winner != 1 && b.winner != 2 && b.winner != 3) return Describe("the bout ended with winner", b.winner);
  if (b.finishKind != 0 && b.finishKind != 1 && b.finishKind != 2) {
    return Describe("the bout ended with finish kind", b.finishKind);
  }
  const float endRound = EndRoundOf(b);
  // Must come before the cast and the resize below, which take the round as a size.
  if (!IsCount(endRound) || endRound > kMaxEndRound) return Describe("the bout ended in round", endRound);

  // Held apart from `t` because fighter 2 may be refused after fighter 1 has passed.
  std::array<FighterTally, 2> counts{};
  for (std::size_t i = 0; i < counts.size(); ++i) {
    const Fighter& f = b.fighter[i + 1];
    float knockdowns = 0;
    for (const auto& round : b.knockdowns) knockdowns += round[i + 1];
    const auto who = [i] { return "fighter " + std::to_string(i + 1); };
    if (!IsCount(f.punchesInBout)) return Describe(who() + " landed a punch count of", f.punchesInBout);
    if (!IsCount(f.cardsOut)) return Describe(who() + " is out for a card count of", f.cardsOut);
    if (!IsCount(knockdowns)) return Describe(who() + " scored a knockdown count of", knockdowns);
    FighterTally& c = counts[i];
    c.punchesLanded = static_cast<std::uint64_t>(f.punchesInBout);
    c.knockdowns = static_cast<std::uint64_t>(knockdowns);
    c.cardsOut = static_cast<std::uint64_t>(f.cardsOut);
    // One per bout, however many cards: bouts costing 3 and 2 cards make 2 injured and 5 cards
    // out.
    c.injured = f.cardsOut > 0 ? 1 : 0;
    if (b.winner == static_cast<float>(i + 1)) {
      c.wins = 1;
      c.byPoints = b.finishKind == 0 ? 1 : 0;
      c.byKnockout = b.finishKind == 1 ? 1 : 0;
      c.byTechnicalKnockout = b.finishKind == 2 ? 1 : 0;
    }
  }

  const auto round = static_cast<std::size_t>(endRound);
  // Indexed by the round itself, so round 12 needs 13 entries; entry 0 takes bouts without a
  // round.
  if (t.endRound.size() <= round) t.endRound.resize(round + 1);
  ++t.endRound[round];
  ++t.bouts;
  if (b.winner == 3) ++t.draws;
  if (b.overtime == 1) ++t.overtimes;
  t.roundsFought += round;
  for (std::size_t i = 0; i < counts.size(); ++i) t.fighter[i].Add(counts[i]);
  // The checks at the top keep both indexes in range: winner 2 by finish kind 1 is win[1][1].
  KeepFirst(b.winner == 3
                ? t.firstBouts.draw
                : t.firstBouts.win[static_cast<std::size_t>(b.winner) - 1][static_cast<std::size_t>(b.finishKind)],
            number);
  return {};
}

}  // namespace pugnora::odds
