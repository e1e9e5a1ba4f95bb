#pragma once
// The match card, card.cnf: the two fighters, the referee and the settings
// line, with each fighter's cornerperson, repertoire and roster weight
// looked up in the host's files.
#include <cstdint>
#include <string>
#include <vector>

#include "bout/bout.h"

namespace pugnora {

// Reads card.cnf: both fighters, their cornerpersons, repertoires, weights
// and the referee; fills the repertoires. Returns the match settings line.
std::string ReadMatchCard(Bout& b);
// Everything ReadMatchCard does except the repertoire fill, which draws.
std::string LoadMatchCard(Bout& b);
// Gives both fighters their style bonuses and replaces every move that is
// neither a strike nor a takedown by a generic one of value 10, fighter 1
// first. It reads only what LoadMatchCard left (the loaded moves and the
// style flags), so it can be redone on a copy of a loaded bout.
void FillRepertoires(Bout& b);
// Cuts the settings line at its "@@" separators into the five settings.
void ParseMatchSettings(Bout& b, const std::string& line);

// For the programs that tell what a card holds, the fill's own rules (the
// moves it keeps: FillKeepsMove): the fill's first step for fighter i,
// which sets the style bonuses and returns the share of generic strikes (in
// percent); it draws nothing...
float ApplyStyleBonuses(Bout& b, float i);
// ...and the style bits of fighter i's flags that shape the fighter, in the
// order the fill applies them.
std::vector<std::int32_t> ShapingStyleBits(Bout& b, float i);

}  // namespace pugnora
