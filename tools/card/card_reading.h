#pragma once
// A card read the plugin's own way: the version gate, the roster and its
// indexes, the card reader, the repertoire load, the settings line, the
// round length, the start health and the fill's style step, each by the
// plugin's own code on the card tool's platform. Nothing of the card is read
// a second way.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "card_content.h"
#include "card_platform.h"

namespace pugnora::card {

// One repertoire slot after the load, and what the fill will do with it.
struct SlotView {
  float move = 0;      // the number on the card
  std::string name;    // as loaded; empty when not loaded
  float value = 0;     // as loaded, a value above 1024 reduced by 1024
  bool kept = false;   // the fill keeps it; else it is replaced
  bool strike = false; // a kept move is thrown as a strike, else as a takedown
};

// What the plugin makes of one fighter of the card.
struct FighterView {
  float rosterNumber = 0;   // 0: the name is in no roster record
  float weight = 0;         // the weight the plugin uses
  std::string weightShown;  // as the tale of the tape shows it: "238", "about 320"
  float startHealth = 0;
  std::vector<std::int32_t> styleBits;  // the bits that shape the fighter
  float strikeBonus = 0;
  float powerBonus = 0;
  float grappleBonus = 0;
  float strikeShare = 0;  // percent of replaced moves that become strikes
  std::string cornerName;
  std::array<SlotView, kSlots> slots;
};

struct CardReading {
  CardContent content;  // the card's fields as read; no given lines
  std::array<FighterView, 2> fighters;
  std::string settingsLine;  // as written
  bool knockdownLimitOn = false;
};

// Reads the card that `platform` holds. A card or host file the plugin
// refuses ends the reading with a ProgramEnd holding the plugin's cause.
CardReading ReadCard(CardPlatform& platform);

// The weight of fighter i as the tale of the tape shows it.
std::string WeightShown(Bout& b, float i);

}  // namespace pugnora::card
