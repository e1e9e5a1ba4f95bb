#include "hostdata/tale_of_the_tape.h"

#include <array>
#include <cmath>
#include <string>

#include "screen/screen.h"

namespace pugnora {

namespace {

constexpr float kRightColumn = 52;
constexpr float kLeftEnd = 26;  // fighter 1's texts end in this column
constexpr float kWeightRow = 8;

// Approximate pounds of the weight classes 1 to 8.
constexpr std::array<float, 9> kClassPounds = {0, 220, 245, 280, 320, 360, 400, 450, 500};

float ClassPounds(float weightClass) {
  if (weightClass != std::floor(weightClass) || weightClass < 1 || weightClass > 8) return 0;
  return kClassPounds[static_cast<std::size_t>(weightClass)];
}

// A text of fighter 1 ends in column 26. Texts too long for that start in
// column 1 instead and run on towards the captions.
float LeftColumn(const std::string& text) {
  const float length = static_cast<float>(text.size());
  return length >= kLeftEnd + 1 ? 1 : kLeftEnd + 1 - length;
}

void WriteValue(Bout& b, float row, float col, const std::string& text) {
  Locate(b, row, col);
  Write(b, text);
  LineBreak(b);
}

// Fighter 2's value first, then fighter 1's.
void ValueRow(Bout& b, float row, const std::string& right, const std::string& left) {
  WriteValue(b, row, kRightColumn, right);
  WriteValue(b, row, LeftColumn(left), left);
}

}  // namespace

void ShowTaleOfTheTape(Bout& b) {
  SetColor(b, kYellow, kBlue);
  ClearScreen(b);
  // The captions also set the favoured names the strike exchange compares
  // with; on a screen that draws nothing, the names are only set.
  if (!b.platform->screen.Drawing()) {
    NameFavoredFighters(b);
    return;
  }
  CenterText(b, "Tale Of The Tape");
  LineBreak(b);
  LineBreak(b);
  for (const char* caption : {"Nickname", "Height", "Weight", "Hometown", "Cornerperson"}) {
    CenterText(b, caption);
    LineBreak(b);
  }
  CenterText(b, "Build");

  const Fighter& f1 = FighterAt(b, 1);
  const Fighter& f2 = FighterAt(b, 2);
  ValueRow(b, 1, f2.name, f1.name);
  ValueRow(b, 4, f2.nickname, f1.nickname);
  ValueRow(b, 6, f2.height, f1.height);
  PrintWeight(b, 2);
  PrintWeight(b, 1);
  ValueRow(b, 10, f2.hometown, f1.hometown);
  ValueRow(b, 12, f2.cornerName, f1.cornerName);
  ValueRow(b, 14, f2.build, f1.build);
  // With the blank row under it, which parts it from the fight's lines.
  b.platform->TellScreen(1, 15);
}

// An exact weight's digits and an approximate one's both end in column 25
// for fighter 1; fighter 2's text starts in column 51, so an exact weight's
// digits line up with the other values from column 52.
void PrintWeight(Bout& b, float i) {
  const float w = FighterAt(b, i).weight;
  const bool approximate = w < 10;
  const std::string number = NumberText(approximate ? ClassPounds(w) : w);
  const std::string text = approximate ? "about" + number : number;
  const float length = static_cast<float>(number.size());
  const float col = i == 2 ? kRightColumn - 1 : (approximate ? 21 : 26) - length;
  WriteValue(b, kWeightRow, col, text);
}

}  // namespace pugnora
