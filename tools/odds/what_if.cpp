/*
 * Turns option texts into settings of a loaded bout. ApplyWhatIf hands each given field to
 * ReplaceSetting, which parses it into a scratch bout, copies that one setting over and has
 * minutes and rounds checked. SettingsOf reads values from the bout but marks from the WhatIf, so
 * ApplyWhatIf must run first.
 */
#include "what_if.h"

#include "headless_platform.h"
#include "hostdata/match_card.h"
#include "match/match_flow.h"

namespace pugnora::odds {

namespace {

// The settings line of a card that gives only `text` for `s`.
std::string SettingsLineWith(Setting s, const std::string& text) {
  // Fields not asked for stay empty: "5" for Rounds gives "@@5@@@@@@".
  std::string line;
  for (std::size_t k = 0; k < kSettings; ++k) line += (k == IndexOf(s) ? text : std::string()) + "@@";
  return line;
}

// By Setting: the option that gives it and its key in the JSON.
struct Names {
  const char* option;
  const char* key;
};
// Indexed by IndexOf, so the rows must keep the order of Setting.
constexpr std::array<Names, kSettings> kNames = {{
    {"--minutes", "minutes"},
    {"--rounds", "rounds"},
    {"--knockdown-limit", "knockdownLimit"},
    {"--saved-by-bell", "savedByBell"},
}};

}  // namespace

std::string OptionOf(Setting s) { return kNames[IndexOf(s)].option; }

std::string SettingKey(Setting s) { return kNames[IndexOf(s)].key; }

std::string ReplaceSetting(Bout& b, Setting s, const std::string& text) {
  // The fight ends through the platform's failure path; a headless one
  // throws the cause at once.
  HeadlessPlatform platform({}, false);
  Platform* const loadedWith = b.platform;
  b.platform = &platform;
  // A separate bout takes the parse, so the line's empty fields cannot overwrite the card's other
  // settings.
  Bout read;
  read.platform = &platform;
  std::string cause;
  try {
    ParseMatchSettings(read, SettingsLineWith(s, text));
    switch (s) {
      case Setting::Minutes:
        b.roundMinutes = read.roundMinutes;
        CheckRoundMinutes(b, "it");
        break;
      case Setting::Rounds:
        // Stored before the check, which works on b itself; a refusal therefore leaves b already
        // changed.
        b.roundCount = read.roundCount;
        SizeRoundTables(b, "it");
        break;
      case Setting::KnockdownLimit:
        b.knockdownLimit = read.knockdownLimit;
        b.knockdownLimitOn = read.knockdownLimitOn;
        break;
      case Setting::SavedByBell:
        b.savedByBell = read.savedByBell;
        break;
    }
  } catch (const ProgramEnd& end) {
    cause = end.cause;
  }
  b.platform = loadedWith;
  return cause;
}

std::string ApplyWhatIf(Bout& b, const WhatIf& w) {
  for (std::size_t k = 0; k < kSettings; ++k) {
    if (!w.field[k]) continue;
    const auto s = static_cast<Setting>(k);
    const std::string cause = ReplaceSetting(b, s, *w.field[k]);
    // Stops here, with earlier fields already replaced in b.
    if (!cause.empty()) return OptionOf(s) + " " + *w.field[k] + ": the plugin refuses it (" + cause + ")";
  }
  return {};
}

MatchSettings SettingsOf(const Bout& b, const WhatIf& w) {
  MatchSettings settings;
  settings.minutes = b.roundMinutes;
  settings.rounds = b.roundCount;
  settings.knockdownLimit = b.knockdownLimit;
  settings.savedByBell = b.savedByBell == 1;
  for (std::size_t k = 0; k < kSettings; ++k) settings.whatIf[k] = w.field[k].has_value();
  return settings;
}

}  // namespace pugnora::odds
