#include "card_reading.h"

#include "card_lines.h"
#include "hostdata/match_card.h"
#include "hostdata/tale_of_the_tape.h"
#include "match/match_flow.h"
#include "screen/screen.h"

namespace pugnora::card {

namespace {

constexpr int kWeightRow = 8;

// The fighter's fields of the card as loaded, without what the loading
// looked up from them.
Fighter CardFieldsOf(const Fighter& loaded) {
  Fighter card;
  CopyFields(kCardFields, loaded, card);
  card.moveNumber = loaded.moveNumber;
  return card;
}

// The card read once more with an empty roster, so that no fighter's weight
// is replaced by a roster record's: the weight the card itself holds.
std::string ReadWithoutRoster(const Bout& loaded, Bout& card) {
  // The offsets are copied from a bout that is already loaded, so LoadMatch must have run on it
  // first.
  card.platform = loaded.platform;
  card.moveOffset = loaded.moveOffset;
  card.managerOffset = loaded.managerOffset;
  card.rosterName.assign(1, std::string());
  card.rosterOffset.assign(1, 0);
  return LoadMatchCard(card);
}

FighterView ViewOf(Bout& b, float i) {
  FighterView view;
  view.styleBits = ShapingStyleBits(b, i);
  // Runs before the bonus fields are copied below, so the view holds them as they stand after the
  // style step.
  view.strikeShare = ApplyStyleBonuses(b, i);
  const Fighter& f = FighterAt(b, i);
  view.rosterNumber = f.rosterNumber;
  view.weight = f.weight;
  view.weightShown = WeightShown(b, i);
  view.startHealth = f.healthMax;
  view.strikeBonus = f.strikeBonus;
  view.powerBonus = f.powerBonus;
  view.grappleBonus = f.grappleBonus;
  view.cornerName = f.cornerName;
  for (int slot = 1; slot <= kSlots; ++slot) {
    SlotView& s = view.slots[static_cast<std::size_t>(slot - 1)];
    const MoveName& name = f.moveName[slot];
    s.move = f.moveNumber[slot];
    s.name = name;
    s.value = f.moveValue[slot];
    s.kept = name.keptByFill;
    s.strike = name.keptByFill && name.strike;
  }
  return view;
}

}  // namespace

// The screen is cleared first so that the weight row holds nothing but what PrintWeight draws. A
// blank row gives an empty string; inner blanks stay, as in "about 320".
std::string WeightShown(Bout& b, float i) {
  ClearScreen(b);
  PrintWeight(b, i);
  std::string row;
  for (int col = 1; col <= kColumns; ++col) row += static_cast<char>(b.platform->screen.CharAt(kWeightRow, col));
  const std::size_t first = row.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return row.substr(first, row.find_last_not_of(' ') - first + 1);
}

CardReading ReadCard(CardPlatform& platform) {
  Bout b;
  b.platform = &platform;
  LoadMatch(b);
  Bout card;
  CardReading reading;
  reading.settingsLine = ReadWithoutRoster(b, card);
  SetRoundLength(b);
  SetStartHealth(b);
  for (int i = 0; i < 2; ++i) {
    reading.content.fighters[static_cast<std::size_t>(i)] = CardFieldsOf(card.fighter[static_cast<std::size_t>(i + 1)]);
    reading.fighters[static_cast<std::size_t>(i)] = ViewOf(b, static_cast<float>(i + 1));
  }
  reading.content.referee = b.refereeName;
  reading.content.settings.minutes = b.roundMinutes;
  reading.content.settings.rounds = b.roundCount;
  reading.content.settings.knockdownLimit = b.knockdownLimit;
  reading.content.settings.savedByBell = b.savedByBell == 1;
  reading.knockdownLimitOn = b.knockdownLimitOn == 1;
  // What follows the four settings is not read; it is kept when the line
  // begins as the tool writes those settings.
  const std::string settings = SettingsLineText(reading.content.settings);
  if (reading.settingsLine.rfind(settings, 0) == 0) {
    reading.content.settings.rest = reading.settingsLine.substr(settings.size());
  }
  return reading;
}

}  // namespace pugnora::card
