#include "hostdata/match_card.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "hostdata/card_layout.h"
#include "hostdata/roster.h"

namespace pugnora {

namespace {

constexpr float kValueMark = 1024;  // a move value above it is read with it taken off

void SkipTextLines(HostReader& file, int n) {
  for (int i = 0; i < n; ++i) file.ReadTextLine();
}

std::string FighterContext(float i, const Fighter& f) {
  return "card.cnf: fighter " + DescribeNumber(i) + " (" + f.name + ")";
}

// One line of the card, read as the layout says, into what it holds; the
// match settings line into `settings`.
void ReadCardLine(Bout& b, HostReader& card, const CardLine& line, std::string& settings) {
  float number = 0;
  std::string text;
  switch (line.read) {
    case LineRead::Number: number = card.ReadNumberItem(); break;
    case LineRead::Text: text = card.ReadTextLine(); break;
    case LineRead::Item: text = card.ReadTextItem(); break;
  }
  Fighter& f = b.fighter[static_cast<std::size_t>(line.fighter)];
  switch (line.holds) {
    case LineHolds::Nothing: break;
    case LineHolds::Field:
      if (line.field->text != nullptr) {
        f.*line.field->text = std::move(text);
      } else {
        f.*line.field->number = number;
      }
      break;
    case LineHolds::Move: f.moveNumber[static_cast<std::size_t>(line.slot)] = number; break;
    case LineHolds::Referee: b.refereeName = std::move(text); break;
    case LineHolds::Settings: settings = std::move(text); break;
  }
}

// The managers file must be there even for a fighter without a manager.
void LookUpCornerperson(Bout& b, float i) {
  Fighter& f = FighterAt(b, i);
  HostReader managers = OpenHostFile(b, FileArea::HostData, "managers.dat");
  if (f.managerNumber == 0) {
    f.cornerName = "";
    return;
  }
  SeekToRecord(b, managers, b.managerOffset, f.managerNumber, FighterContext(i, f) + ": manager number");
  f.cornerName = managers.ReadTextLine();
}

// The first move number 0 ends a fighter's list; later slots stay empty.
// The names read go into one table that every copy of the bout shares, and
// the slots view them.
void LoadRepertoires(Bout& b) {
  HostReader moves = OpenHostFile(b, FileArea::HostData, "moves.dat");
  auto texts = NewMoveTexts();
  for (int i = 1; i <= 2; ++i) {
    Fighter& f = b.fighter[i];
    f.moveName.fill(MoveName());
    for (int slot = 1; slot <= kSlots && f.moveNumber[slot] != 0; ++slot) {
      SeekToRecord(b, moves, b.moveOffset, f.moveNumber[slot],
                   FighterContext(static_cast<float>(i), f) + ", slot " + std::to_string(slot) + ": move number");
      NameSlot(*texts, f, i, slot, moves.ReadTextLine());
      f.moveValue[slot] = moves.ReadNumberItem();
      if (f.moveValue[slot] > kValueMark) f.moveValue[slot] -= kValueMark;
    }
  }
  b.moveTexts = std::move(texts);
}

// Line 67 of the fighter's roster record holds the weight. Every record of
// the name is visited, so the last of several decides.
void TakeRosterWeights(Bout& b) {
  HostReader roster = OpenHostFile(b, FileArea::HostData, "wrestlrs.dat");
  for (float i = 1; i <= 2; ++i) {
    Fighter& f = FighterAt(b, i);
    for (std::size_t j = 1; j < b.rosterName.size(); ++j) {
      if (b.rosterName[j] != f.name) continue;
      f.rosterNumber = static_cast<float>(j);
      SeekToRecord(b, roster, b.rosterOffset, f.rosterNumber, FighterContext(i, f) + ": roster record");
      SkipTextLines(roster, 66);
      f.weight = roster.ReadNumberItem();
    }
  }
}

struct StyleBit {
  std::int32_t bit;
  float strikeBonus, powerBonus, grappleBonus;
  float strikeWeight, takedownWeight;
};

constexpr std::array<StyleBit, 6> kStyleBits = {{
    {4, 25, 10, 5, 90, 10},
    {16, 10, 5, 5, 70, 30},
    {32, 5, 5, 20, 30, 70},
    {128, 5, 5, 15, 40, 60},
    {256, 15, 10, 5, 65, 35},
    {512, 10, 5, 10, 25, 75},
}};

// The generic moves of each kind.
constexpr std::array<MoveName, 4> kGenericStrikes = {"a left hook", "a roundhouse right", "a jab", "an uppercut"};
constexpr std::array<MoveName, 2> kGenericTakedowns = {"a single-leg takedown", "a double-leg takedown"};

// The generic move that Roll(N) picks from `moves`.
template <std::size_t N>
const MoveName& Pick(Bout& b, const std::array<MoveName, N>& moves) {
  const float r = Roll(b, static_cast<float>(N));
  if (!(r >= 1 && r <= static_cast<float>(N))) Fail(b, "a roll of " + DescribeNumber(r) + " picks no generic move");
  return moves[static_cast<std::size_t>(r) - 1];
}

// The style flags are a bit set; as a float they must first become a 32-bit
// whole number, which a value out of that range cannot.
std::int32_t StyleBits(Bout& b, float i, const Fighter& f) {
  const float rounded = std::nearbyint(f.styleFlags);
  if (!(rounded >= -2147483648.0f && rounded < 2147483648.0f)) {
    Fail(b, FighterContext(i, f) + ": style flags " + DescribeNumber(f.styleFlags) +
                " do not fit a 32-bit whole number");
  }
  return static_cast<std::int32_t>(rounded);
}

// Adds the style bonuses and returns the share (in percent, above 100 when
// every replaced move must be a strike) of generic strikes.
float ApplyStyle(Bout& b, float i) {
  Fighter& f = FighterAt(b, i);
  const std::int32_t bits = StyleBits(b, i, f);
  f.strikeBonus = f.powerBonus = f.grappleBonus = 0;
  float strikeWeight = 0;
  float takedownWeight = 0;
  for (const StyleBit& style : kStyleBits) {
    if ((bits & style.bit) == 0) continue;
    f.strikeBonus += style.strikeBonus;
    f.powerBonus += style.powerBonus;
    f.grappleBonus += style.grappleBonus;
    strikeWeight += style.strikeWeight;
    takedownWeight += style.takedownWeight;
  }
  float total = strikeWeight + takedownWeight;
  if (total < 100) {
    strikeWeight = 50;
    total = 100;
  }
  return strikeWeight * 100 / total + 15;
}

// For every replaced slot, Roll(100) decides strike or takedown, then
// Roll(4) picks the strike or Roll(2) the takedown.
void FillRepertoire(Bout& b, float i) {
  const float strikeShare = ApplyStyle(b, i);
  Fighter& f = FighterAt(b, i);
  for (int slot = 1; slot <= kSlots; ++slot) {
    if (f.moveName[slot].keptByFill) continue;
    // Each kind has its own table, rolled with a constant count: a branch
    // on the kind's roll costs no more time than looking the table up did,
    // and far fewer instructions.
    f.moveName[slot] = Roll(b, 100) < strikeShare ? Pick(b, kGenericStrikes) : Pick(b, kGenericTakedowns);
    f.moveValue[slot] = 10;
  }
}

}  // namespace

std::string ReadMatchCard(Bout& b) {
  std::string line = LoadMatchCard(b);
  FillRepertoires(b);
  return line;
}

std::string LoadMatchCard(Bout& b) {
  std::string settings;
  {
    HostReader card = OpenHostFile(b, FileArea::Plugin, kCardFile);
    for (const CardLine& line : kCardLayout) {
      ReadCardLine(b, card, line, settings);
      // A fighter's cornerperson is looked up before the next block is read.
      if (line.endsBlock) LookUpCornerperson(b, static_cast<float>(line.fighter));
    }
  }
  LoadRepertoires(b);
  TakeRosterWeights(b);
  return settings;
}

void FillRepertoires(Bout& b) {
  for (float i = 1; i <= 2; ++i) FillRepertoire(b, i);
}

void ParseMatchSettings(Bout& b, const std::string& line) {
  constexpr std::string_view kSeparator = "@@";
  std::array<std::string, 4> field;
  std::size_t start = 0;
  for (std::size_t k = 0; k < field.size(); ++k) {
    const std::size_t at = line.find(kSeparator, start);
    if (at == std::string::npos) {
      Fail(b, "card.cnf: the match settings line \"" + line + "\" has " + std::to_string(k) +
                  " of its four \"@@\" separators");
    }
    field[k] = line.substr(start, at - start);
    start = at + kSeparator.size();
  }
  b.roundMinutes = LeadingNumber(field[0]);
  b.roundCount = LeadingNumber(field[1]);
  b.knockdownLimit = LeadingNumber(field[2]);
  b.knockdownLimitOn = b.knockdownLimit == 0 ? 0 : 1;
  b.savedByBell = field[3] == "y" ? 1 : 0;
}

float ApplyStyleBonuses(Bout& b, float i) { return ApplyStyle(b, i); }

std::vector<std::int32_t> ShapingStyleBits(Bout& b, float i) {
  const std::int32_t bits = StyleBits(b, i, FighterAt(b, i));
  std::vector<std::int32_t> shaping;
  for (const StyleBit& style : kStyleBits) {
    if ((bits & style.bit) != 0) shaping.push_back(style.bit);
  }
  return shaping;
}

}  // namespace pugnora
