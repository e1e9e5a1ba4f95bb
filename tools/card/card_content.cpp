/*
 * Builds the blank card, taking its settings from a bout's start values so that the defaults are
 * not repeated here.
 */
#include "card_content.h"

namespace pugnora::card {

CardContent NeutralContent() {
  Bout start;
  SetStartValues(start);
  CardContent content;
  content.settings.minutes = start.roundMinutes;
  content.settings.rounds = start.roundCount;
  content.settings.knockdownLimit = start.knockdownLimit;
  content.settings.savedByBell = start.savedByBell == 1;
  return content;
}

}  // namespace pugnora::card
