#pragma once
// A sweep: the same run fought once for each value of one setting, every
// value with the same seed and bouts, so that the values' rows differ only
// by what the setting does.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "what_if.h"

namespace pugnora::odds {

// The settings a sweep can go through.
inline constexpr std::array<Setting, 3> kSweepable = {Setting::Rounds, Setting::Minutes, Setting::KnockdownLimit};

// More rows than a table or a reader can take in; each is a whole run.
inline constexpr std::uint64_t kMaxSweepValues = 100;

struct Sweep {
  Setting setting = Setting::Rounds;  // rounds, minutes or the knockdown limit
  // The bounds and the step, in units of 10^-decimals: minutes may be
  // fractional, the other settings are whole numbers (decimals 0).
  std::uint64_t first = 0;
  std::uint64_t last = 0;
  std::uint64_t step = 1;
  unsigned decimals = 0;

  // first, first + step, ... up to last, each as a what-if field holds it:
  // a decimal number without trailing zeros ("2", "1.5").
  std::vector<std::string> Values() const;
};

// Reads "NAME=A..B" or "NAME=A..B:STEP" into `sweep`: A <= B and STEP > 0,
// whole numbers but for minutes, at most kMaxSweepValues values. Returns
// what is wrong with `text`, or empty.
std::string ReadSweep(const std::string& text, Sweep& sweep);

// The --sweep text that gives `values` of setting `s`, such as "rounds=1..12"
// or "minutes=0.5..3:0.25"; empty when no sweep gives them (values that do
// not step evenly).
std::string SweepText(Setting s, const std::vector<std::string>& values);

// The setting's name in --sweep NAME=A..B: "rounds", "minutes",
// "knockdown-limit".
std::string SweepOptionName(Setting s);

// Digits only, at least one: the form of a whole-numbered setting.
bool IsDigits(std::string_view text);
// Digits, and a point with more digits after them or not: "1", "1.5"; the
// form --minutes and a sweep of minutes take.
bool IsDecimal(std::string_view text);

}  // namespace pugnora::odds
