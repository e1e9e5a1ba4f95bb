/*
 * Learns the host's records by setting made-up cards on the platform and copying out what the
 * plugin's loaders leave in one shared Bout. The index load comes first, since the batches need
 * its counts and roster names. The accessors share one pass over the batches, run from 0 upward so
 * that each list is in record order. Loading replaces the platform's card.
 */
#include "host_index.h"

#include <algorithm>

#include "card_lines.h"
#include "card_reading.h"
#include "hostdata/match_card.h"
#include "match/match_flow.h"

namespace pugnora::card {

namespace {

// Each card read names this many records of each kind: every slot of both
// fighters for the moves, one record per fighter for wrestlers and managers.
constexpr std::size_t kMovesPerCard = 2 * kSlots;
constexpr std::size_t kOnePerFighter = 2;

std::size_t Whole(float count) { return static_cast<std::size_t>(count); }

// Rounds up so that a part-filled last card is still read: 101 moves at 100 a card give (101 + 99)
// / 100 = 2, and no records give 0.
std::size_t Batches(std::size_t records, std::size_t perCard) { return (records + perCard - 1) / perCard; }

}  // namespace

HostIndex::HostIndex(CardPlatform& platform) : platform_(platform) { bout_.platform = &platform_; }

void HostIndex::LoadIndexes() {
  if (indexesLoaded_) return;
  platform_.SetCard(CardBytes(CardLinesOf(NeutralContent())));
  LoadMatch(bout_);
  // Set last, so that after a refusal thrown by LoadMatch the next call tries again.
  indexesLoaded_ = true;
}

HostCounts HostIndex::Counts() {
  LoadIndexes();
  return {bout_.rosterCount, bout_.moveCount, bout_.managerCount};
}

// Batch n names moves 100n + 1 to 100n + 100 in the fighters' slots,
// managers and wrestlers 2n + 1 and 2n + 2 as the fighters' manager and name.
void HostIndex::ReadBatch(std::size_t batch) {
  const HostCounts counts = Counts();
  CardContent content = NeutralContent();
  for (std::size_t slot = 0; slot < kMovesPerCard; ++slot) {
    const std::size_t move = batch * kMovesPerCard + slot + 1;
    // Past the last record a slot keeps the neutral card's 0, which the copying loop below skips.
    // With 130 moves, batch 1 fills slots 0 to 29; slot 30 would be move 131.
    if (move > Whole(counts.moves)) continue;
    content.fighters[slot / kSlots].moveNumber[slot % kSlots + 1] = static_cast<float>(move);
  }
  for (std::size_t i = 0; i < kOnePerFighter; ++i) {
    const std::size_t record = batch * kOnePerFighter + i + 1;
    if (record <= Whole(counts.managers)) content.fighters[i].managerNumber = static_cast<float>(record);
    if (record <= Whole(counts.wrestlers)) content.fighters[i].name = bout_.rosterName[record];
  }
  platform_.SetCard(CardBytes(CardLinesOf(content)));
  // Drops the previous batch's fighters; the counts and roster names in bout_ stay for the batches
  // to come.
  bout_.fighter = {};
  LoadMatchCard(bout_);

  for (std::size_t slot = 0; slot < kMovesPerCard; ++slot) {
    const float move = content.fighters[slot / kSlots].moveNumber[slot % kSlots + 1];
    if (move == 0) continue;
    const Fighter& f = bout_.fighter[slot / kSlots + 1];
    const MoveName& name = f.moveName[slot % kSlots + 1];
    MoveEntry entry;
    entry.number = move;
    entry.name = name;
    entry.value = f.moveValue[slot % kSlots + 1];
    entry.kept = name.keptByFill;
    entry.strike = name.keptByFill && name.strike;
    moves_.push_back(entry);
  }
  for (std::size_t i = 0; i < kOnePerFighter; ++i) {
    const std::size_t record = batch * kOnePerFighter + i + 1;
    const Fighter& f = bout_.fighter[i + 1];
    if (record <= Whole(counts.managers)) managers_.push_back({static_cast<float>(record), f.cornerName});
    if (record <= Whole(counts.wrestlers)) {
      WrestlerEntry entry;
      entry.number = static_cast<float>(record);
      entry.name = f.name;
      entry.weight = f.weight;
      entry.weightShown = WeightShown(bout_, static_cast<float>(i + 1));
      // Differs from the entry's own number when a later record has the same name: if records 3
      // and 7 share one, both entries say 7.
      entry.decidingRecord = f.rosterNumber;
      wrestlers_.push_back(entry);
    }
  }
}

void HostIndex::LoadRecords() {
  if (recordsLoaded_) return;
  const HostCounts counts = Counts();
  // The kind that needs the most cards decides: 250 moves, 10 managers and 9 wrestlers need 3, 5
  // and 5, so 5 batches run.
  const std::size_t batches = std::max({Batches(Whole(counts.moves), kMovesPerCard),
                                        Batches(Whole(counts.managers), kOnePerFighter),
                                        Batches(Whole(counts.wrestlers), kOnePerFighter)});
  for (std::size_t batch = 0; batch < batches; ++batch) ReadBatch(batch);
  recordsLoaded_ = true;
}

const std::vector<WrestlerEntry>& HostIndex::Wrestlers() {
  LoadRecords();
  return wrestlers_;
}

const std::vector<MoveEntry>& HostIndex::Moves() {
  LoadRecords();
  return moves_;
}

const std::vector<ManagerEntry>& HostIndex::Managers() {
  LoadRecords();
  return managers_;
}

}  // namespace pugnora::card
