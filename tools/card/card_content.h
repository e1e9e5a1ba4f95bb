#pragma once
// What a match card holds, field by field, as the card tool shows it and
// makes it: texts as the card's bytes (the PC character set), numbers as the
// plugin holds them, and the card's other lines as they are written. A
// fighter is the plugin's own record, of which only the card's fields
// (kCardFields) and the repertoire's move numbers are set.
#include <array>
#include <map>
#include <string>

#include "bout/bout.h"

namespace pugnora::card {

struct SettingsContent {
  float minutes = 0;
  float rounds = 0;
  float knockdownLimit = 0;
  bool savedByBell = false;
  std::string rest;  // after the fourth "@@"; the plugin does not read it
};

struct CardContent {
  std::array<Fighter, 2> fighters;
  std::string referee;
  SettingsContent settings;
  // Card lines written as given instead of from the fields, by line number
  // (1 to 221, and lines kept after the card's end): every line the plugin
  // does not read, and a read line whose text is not the one the tool would
  // write for its value.
  std::map<int, std::string> lines;
};

// A card of neutral values: empty texts, numbers 0, and the settings the
// plugin starts with before it reads a card.
CardContent NeutralContent();

}  // namespace pugnora::card
