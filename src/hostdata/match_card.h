#pragma once
#include <string>

#include "driver/bout.h"

namespace pugnora {

// Reads card.cnf: both fighters, their cornerpersons, repertoires, weights
// and the referee; fills the repertoires. Returns the match settings line.
std::string ReadMatchCard(Bout& b);
// Everything ReadMatchCard does except the repertoire fill, which draws.
std::string LoadMatchCard(Bout& b);
// Replaces every move that is neither a strike nor a takedown, and applies
// the style bonuses; fighter 1 first.
void FillRepertoires(Bout& b);
void ParseMatchSettings(Bout& b, const std::string& line);

}  // namespace pugnora
