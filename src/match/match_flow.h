#pragma once
#include "bout/bout.h"

namespace pugnora {

// One whole run of the plugin on the bout's platform. It returns when the
// bout is over and its result files are written; a failure ends the program
// through Platform::Fail instead.
void RunMatch(Bout& b);
// For fighting one card many times over: start-up up to the parsed card
// with the repertoires loaded but not yet filled, and then, on a copy for
// each bout, the fill and the rest of the run (the tale of the tape and its
// key, the start health, the introduction, the fight loop with its overtime
// return, the result files). Together they do what RunMatch does, with the
// same draws.
void LoadMatch(Bout& b);
void RunLoadedMatch(Bout& b);
// The longest round, in seconds, that the round clock can count through.
// The clock is a float, and the shortest step an action advances it by is a
// tenth of a second. From 2^21 seconds on, floats lie a quarter of a second
// apart, so a tenth no longer adds to the clock: a longer round could stop
// short of its end and never close.
inline constexpr float kLongestRound = 2097152;  // 2^21 seconds, about 34952 minutes
// The length in seconds of rounds of `minutes` minutes, as the clock runs it.
float RoundLengthOf(float minutes);
// Rounds of the bout's roundMinutes that the clock cannot count through
// (longer than kLongestRound, or not finite) are a failure. Called wherever
// the minutes are set: `source` names where they came from, such as the
// settings line of card.cnf, for the cause.
void CheckRoundMinutes(Bout& b, const std::string& source);
// The bout's settings checked, wherever they came from: rounds the clock
// can count through (`source` as for CheckRoundMinutes), and the round
// tables sized for them.
void CheckSettings(Bout& b, const std::string& source);
// The settings line cut into the bout's settings, its rounds checked and the
// round tables sized for them.
void TakeSettings(Bout& b, const std::string& line);
// The round length in seconds from the bout's minutes, as checked when the
// settings were taken.
void SetRoundLength(Bout& b);
// The last steps of start-up before the card is read: the pause length,
// the word tables and a cleared yellow-on-blue screen.
void PrepareForCard(Bout& b);
// Start health of both fighters; a divisor of 0 is a failure.
void SetStartHealth(Bout& b);
void IntroduceFighters(Bout& b);

}  // namespace pugnora
