#include <array>
#include <string>
#include <string_view>

#include "results/results.h"
#include "screen/screen.h"

namespace pugnora {

namespace {

constexpr float kPointsRow = 5;      // fighter 1; fighter 2 on the next row
constexpr float kKnockdownsRow = 10;

// One table of the card: which entries it lists, where and how wide.
struct TableLayout {
  std::string_view title;
  float titleRow;
  float firstRow;
  float cellOffset;  // points cells stand one column right of knockdown cells
  int slotWidth;     // a number text longer than this widens the later cells
  RoundTable Bout::*rounds;
  bool marksStoppage;
};

constexpr TableLayout kPointsTable{"Points", 3, kPointsRow, 1, 3, &Bout::roundPoints, true};
constexpr TableLayout kKnockdownsTable{"Knockdowns", 8, kKnockdownsRow, 0, 2, &Bout::knockdowns, false};

bool IsStoppageRound(const Bout& b, float r) { return (b.finishKind == 1 || b.finishKind == 2) && r == b.round; }

// The winner's row reads " KO" or "TKO", the loser's a blank and two lines.
void WriteStoppageCells(Bout& b, float row, float col) {
  const std::string marker = b.finishKind == 1 ? " KO" : "TKO";
  const std::string lines = std::string(" ") + kHorizontalLine + kHorizontalLine;
  for (float i = 1; i <= 2; ++i) WriteCut(b, row + i - 1, col, i == b.winner ? marker : lines);
}

// Lists the rounds of one table, up to the stoppage round or through the
// last round of the bout, and the totals after them. The totals are summed
// also when the screen does not draw: the decision needs them.
void ListRounds(Bout& b, const TableLayout& t, float nameWidth, std::array<float, 3>& total) {
  const bool drawing = b.platform->screen.Drawing();
  total = {0, 0, 0};
  float shift = 0;
  float last = 0;
  for (float r = 1; r <= b.roundCount; ++r) {
    const std::array<float, 3>& row = RoundRow(b, b.*t.rounds, r);
    const float v1 = row[1];
    const float v2 = row[2];
    total[1] += v1;
    total[2] += v2;
    last = r;
    const bool stoppage = IsStoppageRound(b, r);
    if (drawing) {
      const float col = nameWidth + shift + 3 * r + t.cellOffset;
      if (stoppage && t.marksStoppage) {
        WriteStoppageCells(b, t.firstRow, col);
      } else {
        WriteCut(b, t.firstRow, col, PrintedForm(v1));
        WriteCut(b, t.firstRow + 1, col, PrintedForm(v2));
      }
    }
    if (stoppage) break;
    if (drawing) shift += Widening(v1, v2, t.slotWidth);
  }
  if (!drawing) return;
  const float col = nameWidth + shift + 3 * (last + 1) + t.cellOffset;
  WriteCut(b, t.firstRow, col, " -" + PrintedForm(total[1]));
  WriteCut(b, t.firstRow + 1, col, " -" + PrintedForm(total[2]));
}

// A title underlined by a line as long.
void WriteHeading(Bout& b, std::string_view title) {
  Write(b, title);
  LineBreak(b);
  Write(b, HorizontalLine(static_cast<int>(title.size())));
  LineBreak(b);
}

void WriteNames(Bout& b, float row, float nameWidth) {
  for (float i = 1; i <= 2; ++i) {
    WriteCut(b, row + i - 1, 1, FighterAt(b, i).name);
    WriteCut(b, row + i - 1, nameWidth + 2, "-");
  }
}

// A table under its heading: the names and the rounds, drawn on a screen
// that draws, and its totals.
void ListTable(Bout& b, const TableLayout& t, float nameWidth, std::array<float, 3>& total) {
  if (b.platform->screen.Drawing()) {
    Locate(b, t.titleRow, 1);
    WriteHeading(b, t.title);
    WriteNames(b, t.firstRow, nameWidth);
  }
  ListRounds(b, t, nameWidth, total);
}

}  // namespace

void ShowFinalScorecard(Bout& b) {
  const float nameWidth = MaxOf(static_cast<float>(FighterAt(b, 1).name.size()),
                                static_cast<float>(FighterAt(b, 2).name.size()));
  SetColor(b, kYellow, kBlue);
  ClearScreen(b);
  WriteHeading(b, "Final Scorecard");
  ListTable(b, kPointsTable, nameWidth, b.pointsTotal);
  ListTable(b, kKnockdownsTable, nameWidth, b.knockdownTotal);

  // The decision is printed from row 13 on, after one empty row.
  Locate(b, 13, 1);
  b.platform->TellScreen(1, 12);
}

}  // namespace pugnora
