#pragma once
// The lines of card.cnf in the order they are read: how each line is read
// and what it holds. The match card reader reads a card line by line from
// it, and the card tool writes a card from it.
#include <array>
#include <cstddef>
#include <span>
#include <string>

#include "bout/bout.h"

namespace pugnora {

inline constexpr int kCardLines = 221;

// How a line is read: a number line, a whole text line, or a text item (a
// comma ends it; double quotes may enclose it).
enum class LineRead { Number, Text, Item };

// What a line holds. A line that holds nothing is read only to get past it,
// so a number line among them must still hold a number.
enum class LineHolds { Nothing, Field, Move, Referee, Settings };

struct CardLine {
  int number = 0;  // 1 to kCardLines
  LineRead read = LineRead::Text;
  LineHolds holds = LineHolds::Nothing;
  int fighter = 0;                      // 1 or 2 in a fighter's block, else 0
  const FighterField* field = nullptr;  // the fighter's field a Field line holds
  int slot = 0;                         // the repertoire slot, 1 to kSlots, of a Move line
  bool endsBlock = false;               // the last line of a fighter's block
};

namespace card_layout {

// Lines side by side that are read alike and hold the same (a Move run
// holds the slots one after another).
struct Run {
  int count = 1;
  LineRead read = LineRead::Text;
  LineHolds holds = LineHolds::Nothing;
  const FighterField* field = nullptr;
};

constexpr Run TextLines(int count) { return {count, LineRead::Text}; }
constexpr Run NumberLines(int count) { return {count, LineRead::Number}; }

// A field is read as its kind is: a text as a whole line, a number as a
// number line. A member that is no field of the card does not compile.
constexpr Run FieldLine(std::string Fighter::*text) {
  for (const FighterField& field : kCardFields) {
    if (field.text == text) return {1, LineRead::Text, LineHolds::Field, &field};
  }
  throw "not a field of the card";
}
constexpr Run FieldLine(float Fighter::*number) {
  for (const FighterField& field : kCardFields) {
    if (field.number == number) return {1, LineRead::Number, LineHolds::Field, &field};
  }
  throw "not a field of the card";
}

inline constexpr Run kFirstLine[] = {NumberLines(1)};

// One fighter's block, 91 lines.
inline constexpr Run kFighterBlock[] = {
    FieldLine(&Fighter::name),
    TextLines(1),
    {kSlots, LineRead::Number, LineHolds::Move},
    TextLines(4),
    FieldLine(&Fighter::enduranceRating),
    NumberLines(1),
    TextLines(1),
    FieldLine(&Fighter::managerNumber),
    NumberLines(3),
    FieldLine(&Fighter::toughnessRating),
    TextLines(1),
    FieldLine(&Fighter::weight),
    NumberLines(7),
    TextLines(5),
    FieldLine(&Fighter::nickname),
    FieldLine(&Fighter::gender),
    FieldLine(&Fighter::hometown),
    FieldLine(&Fighter::height),
    FieldLine(&Fighter::build),
    TextLines(1),
    NumberLines(5),
    TextLines(1),
    FieldLine(&Fighter::styleFlags),
};

// After both blocks: the referee, and last the match settings line.
inline constexpr Run kMatchLines[] = {
    {1, LineRead::Item, LineHolds::Referee},
    NumberLines(2),
    TextLines(34),
    {1, LineRead::Text, LineHolds::Settings},
};

// The runs laid out line by line: the first line, fighter 1's block,
// fighter 2's, the match's lines. Runs that miss the card's length by a
// line do not compile.
constexpr std::array<CardLine, kCardLines> LinesOfRuns() {
  std::array<CardLine, kCardLines> lines{};
  std::size_t at = 0;
  const auto add = [&lines, &at](std::span<const Run> runs, int fighter) {
    int slot = 0;
    for (const Run& run : runs) {
      for (int k = 0; k < run.count; ++k, ++at) {
        const int lineSlot = run.holds == LineHolds::Move ? ++slot : 0;
        lines.at(at) = {static_cast<int>(at) + 1, run.read, run.holds, fighter, run.field, lineSlot, false};
      }
    }
    if (fighter != 0) lines.at(at - 1).endsBlock = true;
  };
  add(kFirstLine, 0);
  add(kFighterBlock, 1);
  add(kFighterBlock, 2);
  add(kMatchLines, 0);
  if (at != lines.size()) throw "the runs are not the card's lines";
  return lines;
}

}  // namespace card_layout

// Card lines 1 to kCardLines, in the order they are read.
inline constexpr std::array<CardLine, kCardLines> kCardLayout = card_layout::LinesOfRuns();

}  // namespace pugnora
