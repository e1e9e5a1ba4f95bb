#pragma once
#include "driver/bout.h"

namespace pugnora {

void ShowTaleOfTheTape(Bout& b);
void PrintWeight(Bout& b, float i);

}  // namespace pugnora
