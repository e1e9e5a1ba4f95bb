#pragma once
// The fight's text screen: the status area on rows 1 to 5 and the title on
// row 25, the paced play-by-play on rows 6 to 22, centred captions, and the
// texts of numbers and times.
#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>

#include "bout/bout.h"

namespace pugnora {

// Standard text-mode palette numbers.
enum Colour : int {
  kBlack = 0,
  kBlue = 1,
  kCyan = 3,
  kRed = 4,
  kLightGray = 7,
  kYellow = 14,
  kWhite = 15,
};

inline constexpr char kHorizontalLine = '\xC4';  // code page 437, 196
inline constexpr std::string_view kTitle = "ZEB Pugnora v1.0";

// A blank (or a minus sign) and the digits: 12 gives " 12", -3 gives "-3".
std::string NumberText(float v);
// The number text and one trailing blank, as a number written by itself.
std::string PrintedForm(float v);
// The last two characters of the number text, or "0" and its last one.
std::string TwoDigitText(float v);
// Minutes and seconds of a whole number of seconds, "01:23".
std::string ClockText(float t);

// `n` blanks or `n` horizontal lines, up to a screen row of 80, as views of
// one fixed row: nothing is built to write them.
std::string_view Blanks(int n);
std::string_view HorizontalLine(int n);

// Writes `text` at the cursor on the bout's screen.
void Write(Bout& b, std::string_view text);
void LineBreak(Bout& b);
void Locate(Bout& b, float row, float col);
void SetColor(Bout& b, int fg, int bg);
void ClearScreen(Bout& b);

// The story of the bout, printed at the cursor and told to the platform as
// it goes, for the bout's transcript: part of a line, the line's end, and a
// whole line.
void PrintText(Bout& b, std::string_view text);
void EndLine(Bout& b);
void PrintLine(Bout& b, std::string_view text);
// A line shown at the cursor that is no part of the story, and so not told:
// a prompt, or a sentence shown once more.
void ShowLine(Bout& b, std::string_view text);
// Tells the heading of the round that begins: its caption in the status
// area and the clock at its bell, "Round 2 of 3 (03:00)".
void TellRoundHeading(Bout& b);

// Writes `text` from the given place, cut at column 80 so that it cannot wrap
// into the next row and overwrite what stands there, and ends the line.
void WriteCut(Bout& b, float row, float col, std::string_view text);
// How many columns a round's two numbers push the later cells of a
// scorecard right: the excess of fighter 1's number text over the slot, or
// else fighter 2's.
float Widening(float v1, float v2, int slotWidth);

// Redraws the status area (DrawStatusArea) on a screen that draws; inline,
// so that the many redraws asked of one that does not cost nothing.
void DrawStatusArea(Bout& b);
inline void DrawStatusBar(Bout& b) {
  if (b.platform->screen.Drawing()) DrawStatusArea(b);
}
// Prints the pieces, joined, as the next play-by-play line; refreshes the
// status area, pauses and turns the page at row 23 (PrintPlayTold). The
// pieces are taken as they are, so that a bout nobody reads does not even
// gather them.
void PrintPlayTold(Bout& b, std::initializer_list<std::string_view> pieces);
inline void PrintPlay(Bout& b, const std::convertible_to<std::string_view> auto&... pieces) {
  if (b.platform->Told()) PrintPlayTold(b, {std::string_view(pieces)...});
}
// Prints `text` centred on the row and ends the line. Every centred text
// also names the favoured fighters: NameFavoredFighters.
void CenterText(Bout& b, std::string_view text);
// Sets favoredNameA and favoredNameB to their two fixed names.
void NameFavoredFighters(Bout& b);

}  // namespace pugnora
