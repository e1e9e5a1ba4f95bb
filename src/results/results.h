#pragma once
// Judges' points, the final scorecard, the decision, injuries and the files
// the host reads.
#include <string>

#include "driver/bout.h"

namespace pugnora {

inline constexpr const char* kResultFile = "plugin.res";
inline constexpr const char* kWinnerFile = "plugin.win";
inline constexpr const char* kInjuryFile = "plugin.inj";
inline constexpr const char* kFinishFile = "plugin.fin";

void AddRoundPoints(Bout& b, float fighter, float points);
void AwardPunchesPoints(Bout& b);
void ShowFinalScorecard(Bout& b);
void DecideResult(Bout& b);
// Ends the program, or returns after granting the overtime round.
void AwaitFinalKey(Bout& b);
void RollInjuries(Bout& b);
std::string ScreenRowText(Bout& b, int row);
void WriteFinishFile(Bout& b);
[[noreturn]] void WriteWinnerRecord(Bout& b);

}  // namespace pugnora
