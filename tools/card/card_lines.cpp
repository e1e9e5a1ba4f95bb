/*
 * Turns a card's fields into the text of its lines, and picks out the lines which that text would
 * not reproduce. Two tables of line runs are unrolled once into a flat layout, whose order gives
 * each line its number. CardLinesOf walks the layout and takes a given line first, then the
 * field's text, then a neutral filler. GivenLines runs CardLinesOf over the fields alone and keeps
 * what differs, in the form that content.lines takes back.
 */
#include "card_lines.h"

#include <cmath>
#include <cstdio>

#include "hostdata/roster.h"
#include "platform/host_reader.h"

namespace pugnora::card {

namespace {

// A stretch of neighbouring lines with the same reading and field. A wrong count shifts the number
// of every later line.
struct LineRun {
  int count;
  LineRead read;
  CardField field;
};

// One fighter's 91 lines, as the plugin reads them.
constexpr LineRun kFighterBlock[] = {
    {1, LineRead::Text, CardField::Name},       {1, LineRead::Text, CardField::Unused},
    {50, LineRead::Number, CardField::Move},    {4, LineRead::Text, CardField::Unused},
    {1, LineRead::Number, CardField::Endurance}, {1, LineRead::Number, CardField::Unused},
    {1, LineRead::Text, CardField::Unused},     {1, LineRead::Number, CardField::Manager},
    {3, LineRead::Number, CardField::Unused},   {1, LineRead::Number, CardField::Toughness},
    {1, LineRead::Text, CardField::Unused},     {1, LineRead::Number, CardField::Weight},
    {7, LineRead::Number, CardField::Unused},   {5, LineRead::Text, CardField::Unused},
    {1, LineRead::Text, CardField::Nickname},   {1, LineRead::Number, CardField::Gender},
    {1, LineRead::Text, CardField::Hometown},   {1, LineRead::Text, CardField::Height},
    {1, LineRead::Text, CardField::Build},      {1, LineRead::Text, CardField::Unused},
    {5, LineRead::Number, CardField::Unused},   {1, LineRead::Text, CardField::Unused},
    {1, LineRead::Number, CardField::Style},
};

// The lines after the two fighters.
constexpr LineRun kMatchLines[] = {
    {1, LineRead::Item, CardField::Referee},
    {2, LineRead::Number, CardField::Unused},
    {34, LineRead::Text, CardField::Unused},
    {1, LineRead::Text, CardField::Settings},
};

template <std::size_t n>
void AddRuns(std::vector<CardLine>& layout, const LineRun (&runs)[n], int fighter) {
  int slot = 0;
  for (const LineRun& run : runs) {
    for (int k = 0; k < run.count; ++k) {
      CardLine line;
      line.number = static_cast<int>(layout.size()) + 1;
      line.read = run.read;
      line.field = run.field;
      line.fighter = fighter;
      if (run.field == CardField::Move) line.slot = ++slot;
      layout.push_back(line);
    }
  }
}

std::vector<CardLine> MakeLayout() {
  std::vector<CardLine> layout;
  layout.push_back({1, LineRead::Number, CardField::Unused, 0, 0});
  AddRuns(layout, kFighterBlock, 1);
  AddRuns(layout, kFighterBlock, 2);
  AddRuns(layout, kMatchLines, 0);
  return layout;
}

std::string FieldText(const CardContent& content, const CardLine& line) {
  // Match lines have fighter 0, so they must be answered before the index below, where 0 - 1 as a
  // size_t would lie far outside the array.
  if (line.field == CardField::Referee) return RefereeLineText(content.referee);
  if (line.field == CardField::Settings) return SettingsLineText(content.settings);
  const FighterContent& f = content.fighters[static_cast<std::size_t>(line.fighter - 1)];
  switch (line.field) {
    case CardField::Name: return f.name;
    case CardField::Nickname: return f.nickname;
    case CardField::Hometown: return f.hometown;
    case CardField::Height: return f.height;
    case CardField::Build: return f.build;
    case CardField::Move: return NumberLineText(f.moves[static_cast<std::size_t>(line.slot - 1)]);
    case CardField::Endurance: return NumberLineText(f.endurance);
    case CardField::Manager: return NumberLineText(f.manager);
    case CardField::Toughness: return NumberLineText(f.toughness);
    case CardField::Weight: return NumberLineText(f.weight);
    case CardField::Gender: return NumberLineText(f.gender);
    case CardField::Style: return NumberLineText(f.style);
    default: return {};
  }
}

}  // namespace

const std::vector<CardLine>& CardLayout() {
  static const std::vector<CardLine> layout = MakeLayout();
  return layout;
}

// For 0 the cast makes a huge index, so at() throws std::out_of_range just as it does for 222.
const CardLine& LineAt(int number) { return CardLayout().at(static_cast<std::size_t>(number - 1)); }

int LineOf(CardField field, int fighter, int slot) {
  for (const CardLine& line : CardLayout()) {
    if (line.field == field && line.fighter == fighter && line.slot == slot) return line.number;
  }
  // Line numbers start at 1, so 0 can stand for not found, as for a Move asked for without a slot.
  return 0;
}

std::string ShortestNumberText(float value) {
  std::string text = DescribeNumber(value);
  // Where the shortest form of a float would round differently through a
  // double, nine digits always do not.
  if (LeadingNumber(text) != value) {
    // A NaN is unequal to everything, so it ends up here too.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
    text = buffer;
  }
  return text;
}

std::string NumberLineText(float value) {
  // floor leaves an infinity unchanged, so it takes isfinite to keep it out of the whole-number
  // form. The largest float has 39 digits, which fits the buffer.
  if (std::isfinite(value) && value == std::floor(value)) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(value));
    return buffer;
  }
  return ShortestNumberText(value);
}

std::string RefereeLineText(const std::string& name) {
  const bool cut = name.find(',') != std::string::npos || (!name.empty() && (name[0] == ' ' || name[0] == '\t'));
  return cut ? "\"" + name + "\"" : name;
}

std::string SettingsLineText(const SettingsContent& settings) {
  return NumberLineText(settings.minutes) + "@@" + NumberLineText(settings.rounds) + "@@" +
         NumberLineText(settings.knockdownLimit) + "@@" + (settings.savedByBell ? "y" : "n") + "@@" + settings.rest;
}

std::vector<std::string> CardLinesOf(const CardContent& content) {
  std::vector<std::string> lines;
  for (const CardLine& line : CardLayout()) {
    // A given line wins even over a field, so an entry left here hides any later change to that
    // field.
    const auto given = content.lines.find(line.number);
    if (given != content.lines.end()) {
      lines.push_back(given->second);
    } else if (line.field != CardField::Unused) {
      lines.push_back(FieldText(content, line));
    } else {
      lines.push_back(line.read == LineRead::Number ? "0" : "");
    }
  }
  for (auto it = content.lines.upper_bound(kCardLines); it != content.lines.end(); ++it) lines.push_back(it->second);
  return lines;
}

std::map<int, std::string> GivenLines(const CardContent& content, const std::vector<std::string>& card) {
  CardContent fields = content;
  // With the given lines still in place, each would be compared with its own copy and a differing
  // field line would go unnoticed.
  fields.lines.clear();
  const std::vector<std::string> written = CardLinesOf(fields);
  std::map<int, std::string> given;
  for (std::size_t k = 0; k < card.size(); ++k) {
    const int number = static_cast<int>(k) + 1;
    if (number > kCardLines || LineAt(number).field == CardField::Unused || card[k] != written[k]) given[number] = card[k];
  }
  return given;
}

std::string CardBytes(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

// Empty bytes give an empty list, not one empty line.
std::vector<std::string> SplitLines(Platform& platform, const std::string& bytes) {
  HostReader reader(platform, kCardFile, bytes);
  std::vector<std::string> lines;
  while (reader.Position() < reader.Size()) lines.push_back(reader.ReadTextLine());
  return lines;
}

}  // namespace pugnora::card
