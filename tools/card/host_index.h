#pragma once
// The host's wrestlers, moves and managers, each record as the plugin loads
// it for a fighter of a card: the plugin's own readers are handed cards that
// name every record in turn, so that names, weights, values and the fill's
// verdicts come from the plugin's code and nowhere else.
#include <string>
#include <vector>

#include "bout/bout.h"
#include "card_platform.h"
#include "util/nearest_names.h"

namespace pugnora::card {

struct WrestlerEntry {
  float number = 0;
  std::string name;
  float weight = 0;  // the weight the plugin gives a fighter of this name
  std::string weightShown;
  float decidingRecord = 0;  // the record whose weight counts: the last of this name
};

struct MoveEntry {
  float number = 0;
  std::string name;
  float value = 0;  // as the plugin loads it, above 1024 reduced by 1024
  bool kept = false;
  bool strike = false;
};

struct ManagerEntry {
  float number = 0;
  std::string name;
};

struct HostCounts {
  float wrestlers = 0;
  float moves = 0;
  float managers = 0;
};

class HostIndex {
 public:
  // The host's files are read through `platform`, which keeps them; the
  // index sets its card.
  explicit HostIndex(CardPlatform& platform);

  // The record counts, after the plugin's version gate and index load; a
  // host the plugin refuses ends with a ProgramEnd holding its cause.
  HostCounts Counts();
  // Every record, loaded once.
  const std::vector<WrestlerEntry>& Wrestlers();
  const std::vector<MoveEntry>& Moves();
  const std::vector<ManagerEntry>& Managers();

 private:
  void LoadIndexes();
  void LoadRecords();
  void ReadBatch(std::size_t batch);

  CardPlatform& platform_;
  Bout bout_;
  bool indexesLoaded_ = false;
  bool recordsLoaded_ = false;
  std::vector<WrestlerEntry> wrestlers_;
  std::vector<MoveEntry> moves_;
  std::vector<ManagerEntry> managers_;
};

// The first record of `entries` named exactly `name` (case-sensitive, as
// the fight compares names); 0 when there is none.
template <typename Entry>
float NumberNamed(const std::vector<Entry>& entries, const std::string& name) {
  for (const Entry& e : entries) {
    if (e.name == name) return e.number;
  }
  return 0;
}

// Up to `count` names of `entries` nearest to `name`, as NearestNames
// gives them, the lower record first among equally near ones.
template <typename Entry>
std::vector<std::string> NearestRecordNames(const std::vector<Entry>& entries, const std::string& name,
                                            std::size_t count = 3) {
  std::vector<std::string> names;
  names.reserve(entries.size());
  for (const Entry& e : entries) names.push_back(e.name);
  return NearestNames(names, name, count);
}

}  // namespace pugnora::card
