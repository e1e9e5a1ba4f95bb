#include "sweep.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "cli/command_line.h"
#include "util/nearest_names.h"

namespace pugnora::odds {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A decimal number as its digits and the number of them after the point.
struct Decimal {
  std::uint64_t digits = 0;
  unsigned decimals = 0;
};

// `d` in units of 10^-decimals (decimals no fewer than its own); none when
// that does not fit 64 bits.
std::optional<std::uint64_t> InUnits(const Decimal& d, unsigned decimals) {
  std::uint64_t units = d.digits;
  for (unsigned k = d.decimals; k < decimals; ++k) {
    if (__builtin_mul_overflow(units, 10, &units)) return std::nullopt;
  }
  return units;
}

// One of A, B and STEP: `part` names it in the refusal. `whole` names a
// setting that takes whole numbers only, and is empty for minutes.
std::string ReadPart(std::string_view text, const char* part, const std::string& whole, Decimal& d) {
  const std::string said = std::string(part) + " " + Quoted(std::string(text));
  if (!IsDecimal(text)) return said + " is not a " + (whole.empty() ? "number such as 3 or 1.5" : "whole number");
  const std::size_t point = text.find('.');
  if (point != std::string_view::npos && !whole.empty()) {
    return said + " is fractional; " + whole + " takes whole numbers";
  }
  std::string digits(text.substr(0, point));
  if (point != std::string_view::npos) {
    digits += text.substr(point + 1);
    d.decimals = static_cast<unsigned>(text.size() - point - 1);
  }
  const auto number = WholeNumber(digits);
  if (!number) return said + " has too many digits";
  d.digits = *number;
  return {};
}

// The refusal of a name no setting of a sweep has, with the nearest one
// when it is near enough to be a slip.
std::string UnknownName(const std::string& name) {
  std::vector<std::string> names;
  for (const Setting s : kSweepable) names.push_back(SweepOptionName(s));
  std::vector<std::string> nearest = NearestNames(names, name, 1);
  // more than two edits and the name was meant as another
  if (!nearest.empty() && EditDistance(nearest.front(), name) > 2) nearest.clear();
  const std::string unknown = "no setting " + Quoted(name) + " to sweep; ";
  return unknown + (nearest.empty() ? "NAME is rounds, minutes or knockdown-limit" : "did you mean " + Quoted(nearest.front()) + "?");
}

std::string Digits(std::uint64_t units, unsigned decimals) {
  std::string text = std::to_string(units);
  if (decimals == 0) return text;
  if (text.size() <= decimals) text.insert(0, decimals + 1 - text.size(), '0');
  text.insert(text.size() - decimals, ".");
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

bool IsDigits(std::string_view text) { return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit); }

bool IsDecimal(std::string_view text) {
  const std::size_t point = text.find('.');
  return point == std::string_view::npos ? IsDigits(text)
                                         : IsDigits(text.substr(0, point)) && IsDigits(text.substr(point + 1));
}

std::vector<std::string> Sweep::Values() const {
  std::vector<std::string> values;
  for (std::uint64_t v = first;; v += step) {
    values.push_back(Digits(v, decimals));
    if (last - v < step) break;  // the next step would pass the end
  }
  return values;
}

std::string ReadSweep(const std::string& text, Sweep& sweep) {
  const std::size_t equals = text.find('=');
  if (equals == std::string::npos) return "takes NAME=A..B or NAME=A..B:STEP, not " + Quoted(text);
  const std::string name = text.substr(0, equals);
  const auto setting =
      std::find_if(kSweepable.begin(), kSweepable.end(), [&name](Setting s) { return SweepOptionName(s) == name; });
  if (setting == kSweepable.end()) return UnknownName(name);
  sweep.setting = *setting;
  const std::string whole = sweep.setting == Setting::Minutes ? "" : name;

  std::string_view range = std::string_view(text).substr(equals + 1);
  Decimal step{1, 0};
  if (const std::size_t colon = range.find(':'); colon != std::string_view::npos) {
    if (std::string cause = ReadPart(range.substr(colon + 1), "the step", whole, step); !cause.empty()) return cause;
    range = range.substr(0, colon);
  }
  const std::size_t dots = range.find("..");
  if (dots == std::string_view::npos) {
    return "takes a range A..B after " + Quoted(name + "=") + ", not " + Quoted(std::string(range));
  }
  Decimal first;
  Decimal last;
  if (std::string cause = ReadPart(range.substr(0, dots), "the start", whole, first); !cause.empty()) return cause;
  if (std::string cause = ReadPart(range.substr(dots + 2), "the end", whole, last); !cause.empty()) return cause;

  sweep.decimals = std::max({first.decimals, last.decimals, step.decimals});
  const auto a = InUnits(first, sweep.decimals);
  const auto b = InUnits(last, sweep.decimals);
  const auto s = InUnits(step, sweep.decimals);
  if (!a || !b || !s) return "has more digits than it can step through: " + Quoted(text);
  if (*a > *b) return "the start " + Digits(*a, sweep.decimals) + " is after the end " + Digits(*b, sweep.decimals);
  if (*s == 0) return "the step must be more than 0";
  sweep.first = *a;
  sweep.last = *b;
  sweep.step = *s;
  if (const std::uint64_t steps = (sweep.last - sweep.first) / sweep.step; steps >= kMaxSweepValues) {
    // Only 0 to 2^64-1 by 1 has one value more than 64 bits hold.
    const std::string values = steps == UINT64_MAX ? "18446744073709551616" : std::to_string(steps + 1);
    return Quoted(text) + " gives " + values + " values, more than the " + std::to_string(kMaxSweepValues) +
           " a sweep takes";
  }
  return {};
}

std::string SweepText(Setting s, const std::vector<std::string>& values) {
  if (values.empty()) return {};
  const std::string name = SweepOptionName(s) + "=";
  std::string text = name + values.front() + ".." + values.back();
  if (values.size() > 1) {
    // The step is the distance from the first value to the second.
    Sweep two;
    if (!ReadSweep(name + values[0] + ".." + values[1], two).empty()) return {};
    if (const std::string step = Digits(two.last - two.first, two.decimals); step != "1") text += ":" + step;
  }
  Sweep sweep;
  return ReadSweep(text, sweep).empty() && sweep.Values() == values ? text : std::string();
}

std::string SweepOptionName(Setting s) { return s == Setting::KnockdownLimit ? "knockdown-limit" : SettingKey(s); }

}  // namespace pugnora::odds
