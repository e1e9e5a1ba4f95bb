#pragma once
// What-if settings: match settings given on the command line in place of
// the card's, for one run, the fighters untouched. They are read as the
// plugin reads the card's settings line and checked by the plugin's own
// checks, so a what-if value fights exactly as a card that gives it.
#include <array>
#include <optional>
#include <string>

#include "bout/bout.h"

namespace pugnora::odds {

// The settings of the card's settings line, in the order of its fields.
enum class Setting { Minutes, Rounds, KnockdownLimit, SavedByBell };
inline constexpr std::size_t kSettings = 4;

inline std::size_t IndexOf(Setting s) { return static_cast<std::size_t>(s); }
// The settings in the order the tools name them: the card's own order.
inline constexpr std::array<Setting, kSettings> kSettingOrder = {Setting::Rounds, Setting::Minutes,
                                                                 Setting::KnockdownLimit, Setting::SavedByBell};

struct WhatIf {
  // The settings given, each as its field of the card's settings line would
  // hold it: minutes a decimal number, rounds and the knockdown limit whole
  // numbers (a limit of 0: none), saved by the bell "y" or "n".
  std::array<std::optional<std::string>, kSettings> field;

  bool Gives(Setting s) const { return field[IndexOf(s)].has_value(); }
};

// The settings a run is fought with, and which of them a what-if gave.
struct MatchSettings {
  float minutes = 1;
  float rounds = 3;
  float knockdownLimit = 3;  // 0: no limit
  bool savedByBell = false;
  std::array<bool, kSettings> whatIf{};  // by Setting; the others are the card's

  bool operator==(const MatchSettings&) const = default;
};

// The option that gives `s`, such as "--knockdown-limit".
std::string OptionOf(Setting s);
// Its key in the JSON's "settings" object, such as "knockdownLimit".
std::string SettingKey(Setting s);

// Replaces setting `s` of the loaded bout `b` with the field text `text`,
// read as that field of the settings line is and checked as the card's
// setting is when it is taken: the round count the tables can hold, a round
// the clock can count through. Returns the plugin's cause when it refuses
// the value, or empty.
std::string ReplaceSetting(Bout& b, Setting s, const std::string& text);

// Every setting `w` gives, replaced on `b` in the order of the fields.
// Returns the first refusal as "--option value: the plugin refuses it
// (cause)", or empty.
std::string ApplyWhatIf(Bout& b, const WhatIf& w);

// The settings of the loaded bout `b`, with those `w` gave marked.
MatchSettings SettingsOf(const Bout& b, const WhatIf& w);

}  // namespace pugnora::odds
