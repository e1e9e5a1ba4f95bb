#include <cmath>
#include <string>

#include "results/results.h"
#include "screen/screen.h"

namespace pugnora {

namespace {

// plugin.res is created once per run, with the result sentence as line 1;
// it stays open for the injury sentences.
void StartResultFile(Bout& b, const std::string& sentence) {
  b.platform->CreateResultFile(kResultFile);
  b.platform->WriteResultLine(kResultFile, sentence);
}

std::string DrawSentence(Bout& b) {
  return "The fight between " + FighterAt(b, 1).name + " and " + FighterAt(b, 2).name + " is declared a draw.";
}

std::string PointsSentence(Bout& b) {
  const std::string ending = b.overtime == 1 ? " on points in overtime." : " on points.";
  return FighterAt(b, b.winner).name + " defeats " + FighterAt(b, 3 - b.winner).name + ending;
}

std::string FinishSentence(Bout& b) {
  const std::string finishText = b.finishKind == 1 ? "knockout" : "technical knockout";
  const std::string clockText = ClockText(std::floor(b.clock));
  std::string sentence = FighterAt(b, b.winner).name + " defeated " + FighterAt(b, 3 - b.winner).name + " via ";
  if (b.overtime == 1) return sentence + finishText + " at the " + clockText + " mark in overtime.";
  return sentence + RoundOrdinal(b, b.round) + "-round " + finishText + " at the " + clockText + " mark.";
}

// The result sentence, put on the screen by `show` (printed, or shown only
// where it was told already) and starting plugin.res when anyone reads
// them.
void TellResult(Bout& b, std::string (*sentence)(Bout&), void (*show)(Bout&, std::string_view) = PrintLine) {
  if (!b.platform->Told()) return;
  const std::string text = sentence(b);
  show(b, text);
  StartResultFile(b, text);
}

// The bout went the distance: the point totals decide.
void DecideOnPoints(Bout& b) {
  const float total1 = b.pointsTotal[1];
  const float total2 = b.pointsTotal[2];
  b.winner = total1 > total2 ? 1 : total2 > total1 ? 2 : 3;
  SetColor(b, kYellow, kBlue);
  if (b.winner != 3 || b.overtime == 1) {
    TellResult(b, b.winner != 3 ? PointsSentence : DrawSentence);
    return;
  }
  // The file waits for the answer: a draw may still be fought on.
  if (b.platform->Told()) {
    PrintLine(b, DrawSentence(b));
    ShowLine(b, "(Press 'o' for an overtime round)");
  }
  b.overtimeOffered = 1;
}

// One more round of the usual length; the match flow runs the round loop
// again from the round it stopped at, and no second offer follows.
void GrantOvertime(Bout& b) {
  b.overtime = 1;
  b.overtimeOffered = 0;
  b.roundCount += 1;
  ClearScreen(b);
  DrawStatusBar(b);
  Locate(b, 6, 1);
}

// Any key but "o" at the offer lets the draw stand. The sentence is shown
// again under the offer, but it was told already.
void DeclineOvertime(Bout& b) {
  b.overtimeOffered = 0;
  TellResult(b, DrawSentence, ShowLine);
  RollInjuries(b);
}

}  // namespace

void DecideResult(Bout& b) {
  if (b.finishKind == 0) {
    DecideOnPoints(b);
    return;
  }
  SetColor(b, kYellow, kBlue);
  TellResult(b, FinishSentence);
}

bool AwaitFinalKey(Bout& b) {
  EndLine(b);
  if (b.overtimeOffered == 0) RollInjuries(b);
  b.lastKey = b.platform->WaitKey(b.overtimeOffered == 1 ? Wait::OvertimeOffer : Wait::Result);
  if (b.overtimeOffered == 1) {
    if (b.lastKey == "o") {
      b.platform->TellKeyTaken("o", "overtime round taken");
      GrantOvertime(b);
      return true;
    }
    DeclineOvertime(b);
  }
  if (b.lastKey == "f") WriteFinishFile(b);
  WriteWinnerRecord(b);
  return false;
}

}  // namespace pugnora
