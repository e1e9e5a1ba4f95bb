/*
 * Writes card content as the lines and bytes of the card file, and finds which lines of a card
 * must be kept word for word. CardLinesOf follows kCardLayout, taking a given line where there is
 * one and otherwise the text made from the line's field; CardBytes joins the result. GivenLines
 * runs the same writing without given lines and compares it with the actual card. It relies on
 * entry k of the layout being line k + 1.
 */
#include "card_lines.h"

#include <cmath>
#include <cstdio>

#include "hostdata/roster.h"
#include "platform/host_reader.h"

namespace pugnora::card {

namespace {

// A number of the card as its line is written; a text as it is.
std::string FieldText(const Fighter& f, const FighterField& field) {
  return field.text != nullptr ? f.*field.text : NumberLineText(f.*field.number);
}

// The text of the line's field, or the neutral text of a line that holds
// nothing.
std::string LineText(const CardContent& content, const CardLine& line) {
  switch (line.holds) {
    case LineHolds::Nothing: return line.read == LineRead::Number ? "0" : "";
    case LineHolds::Field: return FieldText(FighterOf(content, line), *line.field);
    case LineHolds::Move:
      return NumberLineText(FighterOf(content, line).moveNumber.at(static_cast<std::size_t>(line.slot)));
    case LineHolds::Referee: return RefereeLineText(content.referee);
    case LineHolds::Settings: return SettingsLineText(content.settings);
  }
  return {};
}

}  // namespace

const Fighter& FighterOf(const CardContent& content, const CardLine& line) {
  // Fighters count from 1 in the layout. A line that belongs to none, with 0, makes at() throw.
  return content.fighters.at(static_cast<std::size_t>(line.fighter - 1));
}

int LineOf(LineHolds holds) {
  for (const CardLine& line : kCardLayout) {
    // The first match wins, so the result is unique only for a kind that stands on one line. 0
    // means none, as lines count from 1.
    if (line.holds == holds) return line.number;
  }
  return 0;
}

std::string ShortestNumberText(float value) {
  std::string text = DescribeNumber(value);
  // Where the shortest form of a float would round differently through a
  // double, nine digits always do not.
  if (LeadingNumber(text) != value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
    text = buffer;
  }
  return text;
}

std::string NumberLineText(float value) {
  if (std::isfinite(value) && value == std::floor(value)) {
    char buffer[64];
    // %.0f never uses an exponent, so 1e20 is written with all its digits; the longest float has
    // 39, which the buffer holds.
    std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(value));
    return buffer;
  }
  return ShortestNumberText(value);
}

std::string RefereeLineText(const std::string& name) {
  // A quote inside the name is not escaped, which is why RequestFromJson refuses one.
  const bool cut = name.find(',') != std::string::npos || (!name.empty() && (name[0] == ' ' || name[0] == '\t'));
  return cut ? "\"" + name + "\"" : name;
}

std::string SettingsLineText(const SettingsContent& settings) {
  // 3 minutes, 12 rounds, no limit, the bell on and an empty rest give 3@@12@@0@@y@@.
  return NumberLineText(settings.minutes) + "@@" + NumberLineText(settings.rounds) + "@@" +
         NumberLineText(settings.knockdownLimit) + "@@" + (settings.savedByBell ? "y" : "n") + "@@" + settings.rest;
}

std::vector<std::string> CardLinesOf(const CardContent& content) {
  std::vector<std::string> lines;
  for (const CardLine& line : kCardLayout) {
    const auto given = content.lines.find(line.number);
    lines.push_back(given != content.lines.end() ? given->second : LineText(content, line));
  }
  for (auto it = content.lines.upper_bound(kCardLines); it != content.lines.end(); ++it) lines.push_back(it->second);
  return lines;
}

std::map<int, std::string> GivenLines(const CardContent& content, const std::vector<std::string>& card) {
  CardContent fields = content;
  // Without this, CardLinesOf would return the given lines themselves, and their differences would
  // go unseen.
  fields.lines.clear();
  const std::vector<std::string> written = CardLinesOf(fields);
  std::map<int, std::string> given;
  for (std::size_t k = 0; k < card.size(); ++k) {
    const int number = static_cast<int>(k) + 1;
    // The line number is tested first, and `passed` before the comparison, because beyond the
    // layout neither kCardLayout[k] nor written[k] exists.
    const bool passed = number > kCardLines || kCardLayout[k].holds == LineHolds::Nothing;
    if (passed || card[k] != written[k]) given[number] = card[k];
  }
  return given;
}

std::string CardBytes(const std::vector<std::string>& lines) {
  std::string bytes;
  // The last line gets its line end too.
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

std::vector<std::string> SplitLines(Platform& platform, const std::string& bytes) {
  HostReader reader(platform, kCardFile, bytes);
  std::vector<std::string> lines;
  while (reader.Position() < reader.Size()) lines.push_back(reader.ReadTextLine());
  return lines;
}

}  // namespace pugnora::card
