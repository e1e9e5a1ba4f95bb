#pragma once
// How a terminal or console of a given size shows the 80x25 screen, and the
// words it shows around it. Only the view changes: the screen itself, and
// everything made from it, stays as the bout drew it. Kept apart from any
// terminal library, so that every view of the screen decides alike.
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "platform/text_screen.h"

namespace pugnora {

// The fewest rows that show a whole bout. Row 24 of the screen holds
// nothing whenever row 25 holds the title (the play-by-play turns its page
// at row 23, and nothing else writes the last two rows), so a view of 24
// rows shows row 25 in place of row 24 while row 24 is blank.
inline constexpr int kFewestRows = kRows - 1;

enum class ViewFit {
  TooSmall,  // the size notice in place of the screen
  Folded,    // rows 1 to 23, then row 24, or row 25 while row 24 is blank
  Whole,     // the 25 rows as they are
  RowUnder,  // the 25 rows, and under them the words of the wait under way
};
ViewFit FitOf(int columns, int rows);

// Whether row `row` of `screen` shows nothing: blanks, all of one background.
bool RowIsBlank(const TextScreen& screen, int row);
// The row of `screen` (1 to 25) that row `viewRow` of a view (from 1) shows.
int ShownRow(const TextScreen& screen, ViewFit fit, int viewRow);

// The notice of a view too small for the bout, in lines short enough for
// any width, and its colours.
std::vector<std::string> SizeNotice(int columns, int rows);
inline constexpr Cell kNoticeColors{' ', 15, 0};
// The words of a wait, shown dim: light grey on black.
inline constexpr Cell kWordsColors{' ', 7, 0};

// What the bout waits for and the keys it takes there, in one line that
// fits the screen's width.
std::string WaitWords(Wait wait);
// The same while a replay is watched: the viewer's keys only pace it.
std::string ReplayWaitWords(Wait wait);
// A title bar's text: the program's name, and the words of a wait if one
// is under way.
std::string TitleOf(std::string_view words);

}  // namespace pugnora
