#pragma once
// Judges' points, the final scorecard, the decision, injuries and the files
// the host reads.
#include <array>
#include <string>
#include <string_view>

#include "bout/bout.h"

namespace pugnora {

inline constexpr const char* kResultFile = "plugin.res";
inline constexpr const char* kWinnerFile = "plugin.win";
inline constexpr const char* kInjuryFile = "plugin.inj";
inline constexpr const char* kFinishFile = "plugin.fin";
// The bout kept for people: to be fought again exactly, and told as text.
inline constexpr const char* kReplayFile = "pugnora.replay";
inline constexpr const char* kTranscriptFile = "pugnora.txt";
// Every file a run leaves: the host's, then the bout's replay and transcript.
// plugin.win comes first: it tells that the others are complete, so it goes
// before any of them.
inline constexpr std::array<std::string_view, 6> kResultFiles = {kWinnerFile, kResultFile, kInjuryFile,
                                                                 kFinishFile, kReplayFile, kTranscriptFile};

// Takes the plugin's folder for this run, then removes the result files an
// earlier run left, in the order of kResultFiles, before anything of this
// run can fail: a folder then holds all of this run's files after a normal
// end, and no plugin.win after a failure; at no moment does it hold an
// earlier plugin.win without its other files.
void RemoveEarlierResults(Bout& b);

// Adds points to the fighter's score of the current round.
inline void AddRoundPoints(Bout& b, float fighter, float points) { RoundPoints(b, fighter, b.round) += points; }
// The end-of-round 5 points for landing more punches; nobody on a tie.
void AwardPunchesPoints(Bout& b);
// Draws the points and knockdowns of every round listed and leaves the
// totals in pointsTotal and knockdownTotal; the cursor ends on row 13.
void ShowFinalScorecard(Bout& b);
// Decides on points unless the fight was stopped, prints the result and
// starts plugin.res with it; a draw outside overtime offers one more round
// and leaves the file for the answer.
void DecideResult(Bout& b);
// The closing wait. True when it granted the overtime round, which the
// fight loop then fights; false when the run is over and every result file
// is written.
bool AwaitFinalKey(Bout& b);
// Both fighters' injury chances; the injured are told on screen, appended
// to plugin.res and listed in plugin.inj.
void RollInjuries(Bout& b);
// A screen row's characters without its trailing blanks.
std::string ScreenRowText(Bout& b, int row);
// Screen rows 1 to 24 as plugin.fin.
void WriteFinishFile(Bout& b);
// Lets the platform write the records it kept of the bout, then clears the
// screen and writes plugin.win, the last act of a run: its presence tells
// the host that the other files are complete.
void WriteWinnerRecord(Bout& b);

}  // namespace pugnora
