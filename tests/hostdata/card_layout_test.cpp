// The card's lines as the host writes them: how each one is read and what
// it holds, line by line against the numbers of the host's own card.
#include "hostdata/card_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace pugnora {
namespace {

// Lines first to last of the card, read alike and holding the same; a
// fighter's lines are fighter 1's, and fighter 2's stand 91 lines on.
struct Lines {
  int first;
  int last;
  LineRead read;
  LineHolds holds;
  std::string_view field = "";  // the name of a Field line's field
};

constexpr Lines kFighterOneBlock[] = {
    {2, 2, LineRead::Text, LineHolds::Field, "name"},
    {3, 3, LineRead::Text, LineHolds::Nothing},
    {4, 53, LineRead::Number, LineHolds::Move},
    {54, 57, LineRead::Text, LineHolds::Nothing},
    {58, 58, LineRead::Number, LineHolds::Field, "endurance"},
    {59, 59, LineRead::Number, LineHolds::Nothing},
    {60, 60, LineRead::Text, LineHolds::Nothing},
    {61, 61, LineRead::Number, LineHolds::Field, "manager"},
    {62, 64, LineRead::Number, LineHolds::Nothing},
    {65, 65, LineRead::Number, LineHolds::Field, "toughness"},
    {66, 66, LineRead::Text, LineHolds::Nothing},
    {67, 67, LineRead::Number, LineHolds::Field, "weight"},
    {68, 74, LineRead::Number, LineHolds::Nothing},
    {75, 79, LineRead::Text, LineHolds::Nothing},
    {80, 80, LineRead::Text, LineHolds::Field, "nickname"},
    {81, 81, LineRead::Number, LineHolds::Field, "gender"},
    {82, 82, LineRead::Text, LineHolds::Field, "hometown"},
    {83, 83, LineRead::Text, LineHolds::Field, "height"},
    {84, 84, LineRead::Text, LineHolds::Field, "build"},
    {85, 85, LineRead::Text, LineHolds::Nothing},
    {86, 90, LineRead::Number, LineHolds::Nothing},
    {91, 91, LineRead::Text, LineHolds::Nothing},
    {92, 92, LineRead::Number, LineHolds::Field, "style"},
};

constexpr Lines kMatchLines[] = {
    {1, 1, LineRead::Number, LineHolds::Nothing},
    {184, 184, LineRead::Item, LineHolds::Referee},
    {185, 186, LineRead::Number, LineHolds::Nothing},
    {187, 220, LineRead::Text, LineHolds::Nothing},
    {221, 221, LineRead::Text, LineHolds::Settings},
};

// Returns how many lines it checked.
int ExpectLines(const Lines& lines, int fighter) {
  const int shift = fighter == 2 ? 91 : 0;
  for (int number = lines.first + shift; number <= lines.last + shift; ++number) {
    SCOPED_TRACE("card line " + std::to_string(number));
    const CardLine& line = kCardLayout.at(static_cast<std::size_t>(number - 1));
    EXPECT_EQ(line.number, number);
    EXPECT_EQ(line.read, lines.read);
    EXPECT_EQ(line.holds, lines.holds);
    EXPECT_EQ(line.fighter, fighter);
    EXPECT_EQ(line.slot, lines.holds == LineHolds::Move ? number - shift - 3 : 0);
    EXPECT_EQ(line.field != nullptr ? line.field->name : "", lines.field);
    EXPECT_EQ(line.endsBlock, number == 92 || number == 183);
  }
  return lines.last - lines.first + 1;
}

TEST(CardLayout, EveryLineIsReadAndHeldAsTheHostWritesIt) {
  int checked = 0;
  for (const Lines& lines : kMatchLines) checked += ExpectLines(lines, 0);
  for (int fighter = 1; fighter <= 2; ++fighter) {
    for (const Lines& lines : kFighterOneBlock) checked += ExpectLines(lines, fighter);
  }
  EXPECT_EQ(checked, kCardLines);
  EXPECT_EQ(kCardLayout.size(), 221u);
}

}  // namespace
}  // namespace pugnora
