/*
 * Builds a spec whose settings are the plugin's start values, taken from SetStartValues rather
 * than repeated as numbers here.
 */
#include "card_spec.h"

namespace pugnora::card {

CardSpec NeutralSpec() {
  Bout start;
  SetStartValues(start);
  CardSpec spec;
  spec.settings.minutes = start.roundMinutes;
  spec.settings.rounds = start.roundCount;
  spec.settings.knockdownLimit = start.knockdownLimit;
  spec.settings.savedByBell = start.savedByBell == 1;
  return spec;
}

}  // namespace pugnora::card
