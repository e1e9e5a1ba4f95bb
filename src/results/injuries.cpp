#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "results/results.h"
#include "screen/screen.h"

namespace pugnora {

namespace {

// What follows the fighter's name, as the pieces it is told in: words of
// the table and the pronoun, so that an injury nobody reads builds nothing.
using InjuryText = std::array<std::string_view, 5>;
struct Injury {
  InjuryText text;
  float cardsOut = 0;
};

// Draws Roll(n) over a list of n words and returns the one it picks.
std::string_view PickWord(Bout& b, std::initializer_list<std::string_view> words) {
  const float pick = Roll(b, static_cast<float>(words.size()));
  if (!(pick >= 1 && pick <= static_cast<float>(words.size()))) {
    Fail(b, "injury roll " + std::to_string(pick) + " is outside 1 to " + std::to_string(words.size()));
  }
  return words.begin()[static_cast<std::size_t>(pick) - 1];
}

// The knee rows name the side without a trailing blank, and a roll of 2 is
// the left one.
std::string_view KneeSide(Bout& b) { return PickWord(b, {"right", "left"}); }

Injury TornMuscle(Bout& b, std::string_view pronoun) {
  const std::string_view side = PickWord(b, {"left ", "right "});
  const std::string_view muscle = PickWord(b, {"bicep.", "tricep.", "calf muscle.", "rotator cuff."});
  return {{" tore ", pronoun, " ", side, muscle}, Roll(b, 4) + 4};
}

Injury Dislocation(Bout& b) {
  const std::string_view part = PickWord(b, {"left shoulder.", "right shoulder.", "hip.", "right knee.", "left knee."});
  const InjuryText text = {" suffered a dislocated ", part};
  if (part == "hip.") return {text, Roll(b, 5) + 2};
  if (part.ends_with("knee.")) return {text, Roll(b, 2) + 2};
  return {text, 1};
}

Injury Fracture(Bout& b) {
  const std::string_view part = PickWord(b, {"finger.", "ankle."});
  return {{" suffered a broken ", part}, part == "ankle." ? Roll(b, 5) + 3 : 1};
}

// Every draw in the order the table names them: the kind first, then the
// words, then the cards out.
Injury SufferedInjury(Bout& b, std::string_view pronoun) {
  const float kind = Roll(b, 5);
  if (kind == 1) {
    const std::string_view side = KneeSide(b);
    return {{" suffered a torn ligament in ", pronoun, " ", side, " knee."}, Roll(b, 4) + 2};
  }
  if (kind == 2) return {{" suffered a broken jaw."}, 1};
  if (kind == 3) return Dislocation(b);
  if (kind == 4) return {{" suffered a sprained ankle."}, Roll(b, 2)};
  return Fracture(b);
}

Injury RollInjury(Bout& b, const Fighter& f) {
  const std::string_view pronoun = PronounOf(b, f.gender);
  const float group = Roll(b, 6);
  if (group == 1) return TornMuscle(b, pronoun);
  if (group == 2) return SufferedInjury(b, pronoun);
  if (group == 3) return {{" suffered a back injury."}, Roll(b, 4)};
  if (group == 4) {
    const std::string_view side = KneeSide(b);
    return {{" injured ", pronoun, " ", side, " knee."}, Roll(b, 6)};
  }
  if (group == 5) return {{" suffered a neck injury."}, Roll(b, 12)};
  return {{" suffered an elbow injury."}, Roll(b, 3)};
}

std::string InjurySentence(const Fighter& f, const Injury& injury) {
  const std::string digits = NumberText(injury.cardsOut).substr(1);
  std::string sentence = f.name;
  for (const std::string_view piece : injury.text) sentence += piece;
  return sentence + (f.gender == 0 ? "  He" : "  She") + " will be out for approximately " + digits + " card" +
         (injury.cardsOut > 1 ? "s." : ".");
}

}  // namespace

void RollInjuries(Bout& b) {
  std::vector<std::string> injuryLines;
  for (float i = 1; i <= 2; ++i) {
    Fighter& f = FighterAt(b, i);
    f.cardsOut = 0;
    // Both chances are drawn for every fighter; the winner's counts one in
    // five, anyone else's (both fighters' in a draw) one in three.
    const float winnerChance = Roll(b, 5);
    const float otherChance = Roll(b, 3);
    const bool injured = i == b.winner ? winnerChance == 5 : otherChance == 3;
    if (!injured) continue;
    const Injury injury = RollInjury(b, f);
    f.cardsOut = injury.cardsOut;
    if (!b.platform->Told()) continue;
    const std::string sentence = InjurySentence(f, injury);
    injuryLines.push_back(PrintedForm(f.rosterNumber));
    injuryLines.push_back(PrintedForm(injury.cardsOut));
    PrintLine(b, sentence);
    b.platform->WriteResultLine(kResultFile, sentence);
  }
  // Written whole once both fighters are rolled, empty when nobody is hurt.
  if (b.platform->Told()) b.platform->WriteResultFile(kInjuryFile, injuryLines);
}

}  // namespace pugnora
