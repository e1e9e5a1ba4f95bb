#pragma once
// What a match card holds, field by field, as the card tool shows it and
// makes it: texts as the card's bytes (the PC character set), numbers as the
// plugin holds them, and the card's other lines as they are written.
#include <array>
#include <map>
#include <string>

#include "bout/bout.h"

namespace pugnora::card {

struct FighterContent {
  std::string name;
  std::string nickname;
  std::string hometown;
  std::string height;
  std::string build;
  float weight = 0;
  float gender = 0;
  float endurance = 0;
  float toughness = 0;
  float style = 0;
  float manager = 0;  // 0: no cornerperson
  std::array<float, kSlots> moves{};  // slot 1 first; 0 ends the list
};

struct SettingsContent {
  float minutes = 0;
  float rounds = 0;
  float knockdownLimit = 0;
  bool savedByBell = false;
  std::string rest;  // after the fourth "@@"; the plugin does not read it
};

struct CardContent {
  std::array<FighterContent, 2> fighters;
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
