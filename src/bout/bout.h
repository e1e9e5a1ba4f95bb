#pragma once
// The one record of the fight: settings from the card, the running state of
// the round, the two fighters, the per-round tables, the word tables and the
// host's roster indexes. Every procedure of the program works on it.
//
// Every number of the model is a float, counts and flags included. Whole
// values come from floor; a number used as an index is rounded and range
// checked first (the checked accessors below), and a failed check goes to
// the platform's one failure path.
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace pugnora {

inline constexpr int kSlots = 50;

// Words looked for in a move's name (case-sensitive, as the host writes its
// move names). The table of first letters lets a name be scanned once,
// comparing only where a word could start.
class WordSet {
 public:
  constexpr WordSet(std::initializer_list<std::string_view> words) {
    for (std::string_view word : words) {
      if (word.empty() || count_ == words_.size()) continue;
      words_[count_++] = word;
      startsWord_[static_cast<unsigned char>(word[0])] = true;
    }
  }
  constexpr bool FoundIn(std::string_view text) const {
    for (std::size_t at = 0; at < text.size(); ++at) {
      if (!startsWord_[static_cast<unsigned char>(text[at])]) continue;
      const std::string_view rest = text.substr(at);
      for (std::size_t k = 0; k < count_; ++k) {
        if (rest.starts_with(words_[k])) return true;
      }
    }
    return false;
  }

 private:
  std::array<std::string_view, 8> words_{};
  std::size_t count_ = 0;
  std::array<bool, 256> startsWord_{};
};

// A move is a strike when its name holds one of these; anything else is a
// wrestling move, which the takedown rules resolve.
inline constexpr WordSet kStrikeWords = {"punch", "jab", "hook", "uppercut", "roundhouse"};
// The repertoire fill keeps a move whose name holds one of these and gives
// every other slot a generic strike or takedown.
inline constexpr WordSet kKeptMoveWords = {"punch", "jab", "takedown", "spear"};

// Whether the repertoire fill keeps a move of this name.
constexpr bool FillKeepsMove(std::string_view name) { return kKeptMoveWords.FoundIn(name); }
// Whether the fight throws a move of this name as a strike.
constexpr bool MoveIsStrike(std::string_view name) { return kStrikeWords.FoundIn(name); }

// The name of the move in a repertoire slot, and what the name makes of the
// move, worked out once when the slot is given its name: the exchange asks
// at every throw whether it is a strike, the fill at every bout whether it
// stays. The name is a view: of a generic move's literal, or of a text of
// the moves file kept in Bout::moveTexts.
struct MoveName : std::string_view {
  constexpr MoveName() = default;
  constexpr MoveName(std::string_view name)
      : std::string_view(name), strike(MoveIsStrike(name)), keptByFill(FillKeepsMove(name)) {}
  constexpr MoveName(const char* name) : MoveName(std::string_view(name)) {}
  // A view of a std::string dangles once the string changes or goes: the
  // owner of a text makes the view of it explicitly.
  MoveName(const std::string&) = delete;

  bool strike = false;
  bool keptByFill = false;
};

struct Fighter {
  std::string name;
  std::string nickname;
  std::string hometown;
  std::string height;
  std::string build;
  float weight = 0;
  float gender = 0;
  float enduranceRating = 0;
  float toughnessRating = 0;
  float styleFlags = 0;
  float managerNumber = 0;
  std::string cornerName;
  float rosterNumber = 0;

  float health = 0;
  float healthMax = 0;
  float strikeBonus = 0;
  float powerBonus = 0;
  float grappleBonus = 0;
  float cutLevel = 0;
  float punchesLanded = 0;

  // The repertoire, slots 1 to 50 (element 0 unused).
  std::array<float, kSlots + 1> moveNumber{};
  std::array<MoveName, kSlots + 1> moveName{};
  std::array<float, kSlots + 1> moveValue{};

  // Totals over the whole bout, kept for the odds tool's report.
  float punchesInBout = 0;
  float cardsOut = 0;  // set by the injury roll; 0 when not injured

  bool operator==(const Fighter&) const = default;
};

// The fighter's fields that loading a match fills, apart from the
// repertoire: each a text or a number, under the one name by which the card
// tool's JSON and the replay file give it. The card holds the first eleven;
// the cornerperson's name and the roster number are looked up from them.
struct FighterField {
  std::string_view name;
  std::string Fighter::*text = nullptr;
  float Fighter::*number = nullptr;
};
inline constexpr std::array<FighterField, 13> kFighterFields = {{
    {"name", &Fighter::name},
    {"nickname", &Fighter::nickname},
    {"hometown", &Fighter::hometown},
    {"height", &Fighter::height},
    {"build", &Fighter::build},
    {"weight", nullptr, &Fighter::weight},
    {"gender", nullptr, &Fighter::gender},
    {"endurance", nullptr, &Fighter::enduranceRating},
    {"toughness", nullptr, &Fighter::toughnessRating},
    {"style", nullptr, &Fighter::styleFlags},
    {"manager", nullptr, &Fighter::managerNumber},
    {"corner", &Fighter::cornerName},
    {"roster", nullptr, &Fighter::rosterNumber},
}};
// The fields the card holds.
inline constexpr std::span<const FighterField> kCardFields = std::span(kFighterFields).first(11);

// Copies `fields` of `from` to `to`.
void CopyFields(std::span<const FighterField> fields, const Fighter& from, Fighter& to);

// A per-round table, [round][fighter].
using RoundTable = std::vector<std::array<float, 3>>;

struct Bout {
  Platform* platform = nullptr;

  // Match settings; start values, then the card's.
  float roundMinutes = 1;
  float roundCount = 3;
  float knockdownLimit = 3;
  float knockdownLimitOn = 1;
  float savedByBell = 0;

  // Running state.
  float round = 1;
  float roundLength = 0;
  float clock = 0;
  float attacker = 1;
  float ringPosition = 1;
  float exchangesSinceMove = 0;
  float count = 0;
  float bellDuringCount = 0;
  float finishKind = 0;  // 0 going on, 1 knockout, 2 technical knockout
  float winner = 0;      // 1 or 2; 3 for a draw
  float overtime = 0;
  float overtimeOffered = 0;
  float fastMode = 0;
  float pauseLength = 1000;
  std::string lastKey;

  // Names and word tables; the favoured names and the words are views of
  // the program's own texts.
  std::string refereeName;
  std::string_view favoredNameA;
  std::string_view favoredNameB;
  std::array<std::string_view, 2> pronoun;
  std::array<std::string_view, 11> numberWord;   // 1 to 10
  std::vector<std::string> roundOrdinal;         // 1 to the last round a card can reach
  std::array<std::string_view, 4> positionText;  // 1 to 3

  std::array<Fighter, 3> fighter;  // 1 and 2 (element 0 unused)
  // The move names read from the host's moves file, viewed by the fighters'
  // repertoire slots. Every copy of the bout shares them, so that a match
  // loaded once and fought many times over copies no names.
  std::shared_ptr<const std::vector<std::string>> moveTexts;

  // Per-round tables, [round][fighter]; sized from the card so that every
  // scheduled round and the overtime round fit.
  RoundTable roundPoints;
  RoundTable knockdowns;

  // The scorecard's totals, handed to the decision.
  std::array<float, 3> pointsTotal{};
  std::array<float, 3> knockdownTotal{};

  // Host roster indexes (element 0 unused).
  float rosterCount = 0;
  std::vector<std::string> rosterName;
  std::vector<float> rosterOffset;
  float moveCount = 0;
  std::vector<float> moveOffset;
  float managerCount = 0;
  std::vector<float> managerOffset;

  bool operator==(const Bout&) const = default;
};

// ---- shared helpers ----------------------------------------------------

// floor() without the library call: the fight draws and compares whole
// numbers in its inner loop. Values beyond the range of a 64-bit integer
// (and NaN) take the library's path.
inline float Floor(float x) {
  if (!(x > -9.2e18f && x < 9.2e18f)) return std::floor(x);
  const float t = static_cast<float>(static_cast<long long>(x));
  return t > x ? t - 1 : t;
}

// Roll(n) of the fraction u: floor(u * n) + 1, and n where the product
// rounds up to n.
inline float RollOfFraction(float u, float n) {
  // u * n is never negative, so truncation is its floor.
  const float x = u * n;
  const float r = (x >= 0 && x < 16777216.0f ? static_cast<float>(static_cast<int>(x)) : Floor(x)) + 1;
  return r > n ? n : r;
}
// The same of the fraction made of a generator's 24 bits, for an n of 1 to
// 2^24. Both scalings by a power of two are exact, so the bits times
// n / 2^24 is the very product the fraction times n is, with n / 2^24
// worked out once where n is a constant. The product lies in [0, n] and is
// truncated, which is its floor, without a check; neither it nor n is NaN,
// so the smaller of the two is a single instruction.
inline float RollOfBits(std::uint32_t bits, float n) {
  const float x = static_cast<float>(bits) * (n * RandomGenerator::kFractionScale);
  const float r = static_cast<float>(static_cast<int>(x)) + 1;
  return r < n ? r : n;
}
// A whole number from 1 to n, each equally likely. Inline: the fight makes
// about a thousand draws a bout.
inline float Roll(Bout& b, float n) {
  if (RandomGenerator* g = b.platform->generator; g != nullptr && n >= 1 && n <= 16777216.0f) {
    return RollOfBits(g->NextBits(), n);
  }
  return RollOfFraction(b.platform->RandomFraction(), n);
}
// The generator's raw fraction in [0, 1), from the platform's own
// generator where it has one, as Roll takes its draws.
inline float RandomFraction(Bout& b) {
  if (RandomGenerator* g = b.platform->generator; g != nullptr) return g->Fraction();
  return b.platform->RandomFraction();
}
float MaxOf(float a, float b);

[[noreturn]] void Fail(Bout& b, const std::string& cause);

// `value` as an index from `low` to `high`: rounded to the nearest whole
// number, and a failure naming `what` when that lies outside.
int RoundedIndex(Bout& b, float value, int low, int high, const char* what);
// The same, inline for what nearly every index is: a whole number in range.
inline int CheckedIndex(Bout& b, float value, int low, int high, const char* what) {
  if (value >= static_cast<float>(low) && value <= static_cast<float>(high)) {
    const int whole = static_cast<int>(value);
    if (static_cast<float>(whole) == value) return whole;
  }
  return RoundedIndex(b, value, low, high, what);
}

// The fighter numbered i (1 or 2); the opponent is 3 - i. Anything else
// (rounded) is a failure.
Fighter& CheckedFighterAt(Bout& b, float i);
inline Fighter& FighterAt(Bout& b, float i) {
  if (i == 1) return b.fighter[1];
  if (i == 2) return b.fighter[2];
  return CheckedFighterAt(b, i);
}
// A fighter's health as a whole percentage of its start health, rounded
// down. Inline: the exchange asks for it several times a throw.
inline float PercentOf(const Fighter& f) { return Floor(f.health / f.healthMax * 100); }
inline float PercentOf(Bout& b, float i) { return PercentOf(FighterAt(b, i)); }
// The row of round r of a per-round table of `b`, [fighter].
inline std::array<float, 3>& RoundRow(Bout& b, RoundTable& table, float r) {
  return table[static_cast<std::size_t>(CheckedIndex(b, r, 1, static_cast<int>(table.size()) - 1, "round"))];
}
// Table entries for fighter i in round r.
inline float& RoundPoints(Bout& b, float i, float r) {
  const int fighter = CheckedIndex(b, i, 1, 2, "fighter number");
  return RoundRow(b, b.roundPoints, r)[static_cast<std::size_t>(fighter)];
}
inline float& Knockdowns(Bout& b, float i, float r) {
  const int fighter = CheckedIndex(b, i, 1, 2, "fighter number");
  return RoundRow(b, b.knockdowns, r)[static_cast<std::size_t>(fighter)];
}
const std::string& RoundOrdinal(Bout& b, float r);
std::string_view NumberWord(Bout& b, float n);
std::string_view PronounOf(Bout& b, float gender);
std::string_view PositionText(Bout& b, float position);

// "first", "second", ... for any round from 1 to 9999.
std::string OrdinalWord(int n);

// A table for the move names of both fighters' slots, to become a bout's
// moveTexts: a text per slot, sized before the first name is kept and never
// grown, so that no text moves once a slot views it.
std::shared_ptr<std::vector<std::string>> NewMoveTexts();
// Keeps `text` in `texts` as the name of slot `slot` (1 to kSlots) of
// fighter `i` (1 or 2), `f`, and gives the slot a view of it.
void NameSlot(std::vector<std::string>& texts, Fighter& f, int i, int slot, std::string text);

// Start values of the settings and the pronouns, before the card replaces
// the settings.
void SetStartValues(Bout& b);
// The word tables numberWord and roundOrdinal 1 to 15, filled at start-up.
void FillWordTables(Bout& b);
// Sizes the per-round tables and the ordinals for every round the card can
// reach, overtime included. A round count too large to hold is a failure,
// whose cause starts with `source`, who asked for the rounds.
void SizeRoundTables(Bout& b, const std::string& source = "card.cnf: the match");
// A number as it reads in a failure cause: "1.9", "-1", "1e+30".
std::string DescribeNumber(float v);

}  // namespace pugnora
