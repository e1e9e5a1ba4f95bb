/*
 * Turns the model's float numbers into checked table indexes and English words, and prepares the
 * tables that the bout reads by round. The accessors send their argument through CheckedIndex,
 * which falls back to RoundedIndex here, and a value still out of range ends in Fail and so in the
 * bout's platform, which must be set by then. FillWordTables gives a first set of ordinals;
 * SizeRoundTables replaces them and clears the round tables, so it has to run after roundCount has
 * its final value.
 */
#include "bout/bout.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace pugnora {

namespace {

// The largest number of rounds a card may schedule. Far beyond any real
// bout; it only keeps an absurd card from asking for unbounded tables.
constexpr float kMaxRounds = 9998;

[[noreturn]] void IndexOutOfRange(Bout& b, float value, int low, int high, const char* what) {
  Fail(b, std::string(what) + " " + std::to_string(value) + " is outside " + std::to_string(low) + " to " +
              std::to_string(high));
}

const char* const kUnits[] = {"", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine",
                              "ten", "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen",
                              "seventeen", "eighteen", "nineteen"};
const char* const kUnitOrdinals[] = {"", "first", "second", "third", "fourth", "fifth", "sixth", "seventh",
                                     "eighth", "ninth", "tenth", "eleventh", "twelfth", "thirteenth",
                                     "fourteenth", "fifteenth", "sixteenth", "seventeenth", "eighteenth",
                                     "nineteenth"};
const char* const kTens[] = {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
const char* const kTensOrdinals[] = {"", "", "twentieth", "thirtieth", "fortieth", "fiftieth", "sixtieth",
                                     "seventieth", "eightieth", "ninetieth"};

// The cardinal words of 1 to 9999, as in "two thousand three hundred forty".
std::string CardinalWord(int n) {
  std::string text;
  auto add = [&text](const std::string& word) {
    if (!text.empty()) text += ' ';
    text += word;
  };
  // The recursion is one level deep, since n / 1000 is at most 9 here. The comma operator reduces
  // n only after its digit is added: 2341 gives "two thousand", then "three hundred", then
  // "forty-one".
  if (n >= 1000) add(CardinalWord(n / 1000) + " thousand"), n %= 1000;
  if (n >= 100) add(std::string(kUnits[n / 100]) + " hundred"), n %= 100;
  if (n >= 20) {
    std::string tens = kTens[n / 10];
    if (n % 10) tens += std::string("-") + kUnits[n % 10];
    add(tens);
  } else if (n > 0) {
    add(kUnits[n]);
  }
  return text;
}

}  // namespace

void CopyFields(std::span<const FighterField> fields, const Fighter& from, Fighter& to) {
  for (const FighterField& field : fields) {
    // The text pointer alone decides the kind, so an entry without one must set the number
    // pointer.
    if (field.text != nullptr) {
      to.*field.text = from.*field.text;
    } else {
      to.*field.number = from.*field.number;
    }
  }
}

int RoundedIndex(Bout& b, float value, int low, int high, const char* what) {
  // Halves go to the even neighbour in the default rounding mode: 2.5 becomes 2, and 0.5 becomes
  // 0, which fails where low is 1.
  const float rounded = std::nearbyint(value);
  // NaN compares false with both bounds and would pass them; the finiteness test stops it before
  // the cast to int, which is undefined for it.
  if (!std::isfinite(rounded) || rounded < static_cast<float>(low) || rounded > static_cast<float>(high)) {
    IndexOutOfRange(b, value, low, high, what);
  }
  return static_cast<int>(rounded);
}

std::string OrdinalWord(int n) {
  if (n < 1 || n > 9999) return {};
  const int below100 = n % 100;
  // Only the last part turns ordinal: 2341 splits into the cardinal 2300 and 41, giving "two
  // thousand three hundred forty-first". The head is empty only below 100, where below100 cannot
  // be 0.
  std::string head = n >= 100 ? CardinalWord(n - below100) : std::string();
  if (below100 == 0) return head + "th";  // "one hundredth", "two thousandth"
  std::string tail;
  if (below100 < 20) {
    tail = kUnitOrdinals[below100];
  } else if (below100 % 10 == 0) {
    tail = kTensOrdinals[below100 / 10];
  } else {
    tail = std::string(kTens[below100 / 10]) + "-" + kUnitOrdinals[below100 % 10];
  }
  return head.empty() ? tail : head + " " + tail;
}

float MaxOf(float a, float b) { return b > a ? b : a; }

void Fail(Bout& b, const std::string& cause) { b.platform->Fail(cause); }

// FighterAt comes here only when i is not exactly 1 or 2; 1.2 still rounds to fighter 1.
Fighter& CheckedFighterAt(Bout& b, float i) { return b.fighter[CheckedIndex(b, i, 1, 2, "fighter number")]; }

const std::string& RoundOrdinal(Bout& b, float r) {
  return b.roundOrdinal[CheckedIndex(b, r, 1, static_cast<int>(b.roundOrdinal.size()) - 1, "round")];
}

std::string_view NumberWord(Bout& b, float n) { return b.numberWord[CheckedIndex(b, n, 1, 10, "count")]; }

// Genders other than 0 and 1 are not expected from the card; they read as
// the second pronoun, as the injury sentence's "She" does.
std::string_view PronounOf(Bout& b, float gender) { return b.pronoun[gender == 0 ? 0 : 1]; }

std::string_view PositionText(Bout& b, float position) {
  return b.positionText[CheckedIndex(b, position, 1, 3, "ring position")];
}

std::shared_ptr<std::vector<std::string>> NewMoveTexts() {
  return std::make_shared<std::vector<std::string>>(2 * kSlots);
}

void NameSlot(std::vector<std::string>& texts, Fighter& f, int i, int slot, std::string text) {
  // Fighter 1 owns elements 0 to 49 and fighter 2 elements 50 to 99, so `i` must match the fighter
  // passed as `f`.
  std::string& kept = texts.at(static_cast<std::size_t>((i - 1) * kSlots + slot - 1));
  kept = std::move(text);
  f.moveName[slot] = MoveName(std::string_view(kept));
}

void SetStartValues(Bout& b) {
  b.pronoun = {"his", "her"};
  b.roundCount = 3;
  b.roundMinutes = 1;
  b.knockdownLimit = 3;
  b.knockdownLimitOn = 1;
  b.savedByBell = 0;
  b.fastMode = 0;
}

std::string DescribeNumber(float v) {
  char buffer[32];
  // to_chars writes the shortest digits that read back as the same float and no terminating null,
  // hence the explicit end pointer.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
  return std::string(buffer, result.ptr);
}

void FillWordTables(Bout& b) {
  for (int n = 1; n <= 10; ++n) b.numberWord[n] = kUnits[n];
  b.roundOrdinal.assign(16, std::string());
  for (int r = 1; r <= 15; ++r) b.roundOrdinal[r] = OrdinalWord(r);
}

void SizeRoundTables(Bout& b, const std::string& source) {
  if (!std::isfinite(b.roundCount) || b.roundCount > kMaxRounds) {
    Fail(b, source + " asks for " + DescribeNumber(b.roundCount) + " rounds, more than " +
                DescribeNumber(kMaxRounds));
  }
  // Rounds 1 to the scheduled count, and one more for overtime.
  const int scheduled = b.roundCount > 0 ? static_cast<int>(std::floor(b.roundCount)) : 0;
  // Element 0 is unused: 3 rounds give size 5, with overtime at 4. The limit of 9998 makes the
  // last index 9999, the highest OrdinalWord can name.
  const std::size_t size = static_cast<std::size_t>(scheduled) + 2;
  b.roundPoints.assign(size, {0, 0, 0});
  b.knockdowns.assign(size, {0, 0, 0});
  b.roundOrdinal.resize(size);
  for (std::size_t r = 1; r < size; ++r) b.roundOrdinal[r] = OrdinalWord(static_cast<int>(r));
}

}  // namespace pugnora
