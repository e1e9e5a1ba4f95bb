#pragma once
#include "bout/bout.h"

namespace pugnora {

// The two fighters side by side around a centre column of captions:
// fighter 1 ending in column 26, fighter 2 from column 52.
void ShowTaleOfTheTape(Bout& b);
// Fighter i's weight on row 8, a weight class below 10 as "about" pounds.
void PrintWeight(Bout& b, float i);

}  // namespace pugnora
