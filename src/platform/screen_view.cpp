/*
 * Decides how much of the 80x25 screen a view of a given size can show, and words the lines around
 * it. FitOf turns a size into a fit, ShownRow takes that fit to pick the screen row behind a
 * view's row, and the wait lines of bouts and replays draw on the one table in TextOf. Nothing is
 * kept between calls, so the row picked follows what the screen holds at that moment.
 */
#include "platform/screen_view.h"

namespace pugnora {

namespace {

// What each wait is, and the keys it takes when the bout is fought.
struct WaitText {
  std::string_view what;
  std::string_view keys;
};

WaitText TextOf(Wait wait) {
  switch (wait) {
    case Wait::TaleOfTheTape: return {"tale of the tape", "any key starts the bout"};
    case Wait::FullPage: return {"the page is full", "any key goes on (f: the rest without waiting)"};
    case Wait::RoundEnd: return {"end of the round", "any key goes on (f: the rest without waiting)"};
    case Wait::Knockout: return {"knockout", "c overrules it, any other key goes on (f: also saves plugin.fin)"};
    case Wait::Stoppage: return {"the fight is stopped", "any key goes on (f: also saves plugin.fin)"};
    case Wait::Result: return {"the bout is over", "any key ends it (f: also saves plugin.fin)"};
    case Wait::OvertimeOffer: return {"a draw", "o for an overtime round, other keys end it (f: also saves plugin.fin)"};
    case Wait::FailureBox: return {"the run failed", "o or Enter closes the box and ends the run"};
  }
  // Reached only by a value that no case names; without a default case, a compiler can warn when a
  // new Wait is left out.
  return {"waiting", "any key goes on"};
}

// Code page 437 shows 0 and 255 as blanks, just like a space.
bool IsBlankGlyph(std::uint8_t ch) { return ch == ' ' || ch == 0 || ch == 255; }

}  // namespace

ViewFit FitOf(int columns, int rows) {
  // At 80 columns, 23 rows are too few, 24 fold, 25 show whole and 26 leave a row under; 79
  // columns are too few at any height.
  if (columns < kColumns || rows < kFewestRows) return ViewFit::TooSmall;
  if (rows == kFewestRows) return ViewFit::Folded;
  if (rows == kRows) return ViewFit::Whole;
  return ViewFit::RowUnder;
}

bool RowIsBlank(const TextScreen& screen, int row) {
  // Column 1 sets the background the rest must match, so a coloured bar made of blanks counts as
  // something shown; the foreground is ignored, since a blank shows none of it.
  const std::uint8_t background = screen.CellAt(row, 1).bg;
  for (int col = 1; col <= kColumns; ++col) {
    const Cell cell = screen.CellAt(row, col);
    if (!IsBlankGlyph(cell.ch) || cell.bg != background) return false;
  }
  return true;
}

int ShownRow(const TextScreen& screen, ViewFit fit, int viewRow) {
  if (fit == ViewFit::Folded && viewRow == kFewestRows && RowIsBlank(screen, kFewestRows)) return kRows;
  return viewRow;
}

std::vector<std::string> SizeNotice(int columns, int rows) {
  const std::string fewest = std::to_string(kColumns) + "x" + std::to_string(kFewestRows);
  return {"Terminal too small:",
          fewest + " needed,",
          "this one is " + std::to_string(columns) + "x" + std::to_string(rows) + ".",
          "",
          "Enlarge the window",
          "to " + fewest + ", or press",
          "q or Escape to quit."};
}

std::string WaitWords(Wait wait) {
  const WaitText text = TextOf(wait);
  return std::string(text.what) + ": " + std::string(text.keys);
}

std::string ReplayWaitWords(Wait wait) {
  return "replay, " + std::string(TextOf(wait).what) + ": any key goes on (f: the rest at once, q: leave)";
}

std::string TitleOf(std::string_view words) {
  if (words.empty()) return "pugnora";
  return "pugnora: " + std::string(words);
}

}  // namespace pugnora
