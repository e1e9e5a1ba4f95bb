#pragma once
// The plugin tests' host installation on disk, and fighters for the odds
// tool's cards.
#include <string>

#include "headless_platform.h"
#include "host_on_disk.h"

namespace pugnora::odds::testing {

using pugnora::testing::Card;
using pugnora::testing::CardFighter;
using pugnora::testing::HostData;
using pugnora::testing::HostFolder;

// A fighter whose repertoire is all generic moves of value 10, with the
// given style bits and ratings.
inline CardFighter GenericFighter(const std::string& name, const std::string& style = "0",
                                  const std::string& endurance = "0") {
  CardFighter f;
  f.name = name;
  f.moves = {"0"};
  f.style = style;
  f.endurance = endurance;
  return f;
}

// A match of every rule: style bits on both sides; the favoured names;
// moves of their own that the fill keeps (strikes and a takedown) and
// others it replaces; cornerpersons who may throw in the towel; three
// two-minute rounds with a knockdown limit of four and the bell saving a
// fighter from the count.
struct EveryRuleMatch {
  Card card;
  HostData data;
  EveryRuleMatch() {
    card.f1.name = "Tarquel";
    card.f1.moves = {"1", "2", "3", "4", "0"};
    card.f1.style = "128";  // more takedowns than strikes
    card.f1.manager = "1";
    card.f1.endurance = "300";
    card.f1.toughness = "50";
    card.f2.name = "Halvorsk";
    card.f2.moves = {"5", "2", "6", "1"};
    card.f2.style = "544";  // 32 and 512
    card.f2.manager = "2";
    card.f2.endurance = "1500";
    card.f2.toughness = "300";
    card.settings = "2@@3@@4@@y@@";
    data.wrestlers = {{"Tarquel", "231"}, {"Halvorsk", "244"}};
    data.moves = {{"a stiff jab", "20"},      {"a flying clothesline", "30"}, {"a body punch", "1040"},
                  {"a running spear", "25"}, {"a spinning hook", "14"},      {"a double-leg takedown", "18"}};
  }
};

}  // namespace pugnora::odds::testing
