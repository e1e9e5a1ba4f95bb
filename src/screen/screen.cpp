#include "screen/screen.h"

#include <array>
#include <charconv>
#include <cmath>

namespace pugnora {

namespace {

constexpr int kFirstPlayRow = 6;
constexpr int kPageEndRow = 23;

// The sign's character followed by the digits of the magnitude. A whole
// number is always written in digits, however large: a roster number of
// eight digits must reach the host's files as digits, not in exponent form.
std::string SignedDigits(char sign, float magnitude) {
  char buffer[64];  // room for the 39 digits of the largest float
  buffer[0] = sign;
  char* const first = buffer + 1;
  std::to_chars_result result;
  const bool whole = magnitude == Floor(magnitude);
  if (whole && magnitude < 1e7f) {
    result = std::to_chars(first, buffer + sizeof buffer, static_cast<long>(magnitude));
  } else if (whole && std::isfinite(magnitude)) {
    result = std::to_chars(first, buffer + sizeof buffer, magnitude, std::chars_format::fixed);
  } else {
    result = std::to_chars(first, buffer + sizeof buffer, magnitude, std::chars_format::general, 7);
  }
  return std::string(buffer, result.ptr);
}

int ScreenIndex(float v) {
  // Nearly every place on the screen is a whole number already.
  if (v > -1000.0f && v < 1000.0f && v == static_cast<float>(static_cast<int>(v))) return static_cast<int>(v);
  const float r = std::nearbyint(v);
  if (!(r > -1000.0f && r < 1000.0f)) return 1000;  // far off the screen: clipped
  return static_cast<int>(r);
}

int Length(std::string_view s) { return static_cast<int>(s.size()); }

// What the status area names the round by: "Round 2 of 3", or "Overtime".
std::string RoundCaption(const Bout& b) {
  if (b.overtime == 1) return "Overtime";
  return "Round" + PrintedForm(b.round) + "of" + NumberText(b.roundCount);
}

// `n` characters of a row of them, none for a negative n.
std::string_view RowPart(std::string_view row, int n) { return row.substr(0, n > 0 ? static_cast<std::size_t>(n) : 0); }

constexpr std::array<char, kColumns> RowOf(char c) {
  std::array<char, kColumns> row{};
  row.fill(c);
  return row;
}

constexpr std::array<char, kColumns> kBlankRow = RowOf(' ');
constexpr std::array<char, kColumns> kLineRow = RowOf(kHorizontalLine);

}  // namespace

std::string_view Blanks(int n) { return RowPart({kBlankRow.data(), kBlankRow.size()}, n); }
std::string_view HorizontalLine(int n) { return RowPart({kLineRow.data(), kLineRow.size()}, n); }

std::string NumberText(float v) {
  if (v < 0) return SignedDigits('-', -v);
  return SignedDigits(' ', std::fabs(v));
}

std::string PrintedForm(float v) { return NumberText(v) + " "; }

std::string TwoDigitText(float v) {
  const std::string text = NumberText(v);
  if (v >= 10) return text.substr(text.size() - 2);
  return std::string{'0', text.back()};
}

std::string ClockText(float t) {
  float m = 0;
  float s = t;
  if (t >= 60) {
    m = Floor(t / 60);
    s = t - 60 * m;
  }
  return TwoDigitText(m) + ":" + TwoDigitText(s);
}

void Write(Bout& b, std::string_view text) { b.platform->screen.Write(text); }
void LineBreak(Bout& b) { b.platform->screen.LineBreak(); }
void Locate(Bout& b, float row, float col) {
  if (TextScreen& screen = b.platform->screen; screen.Drawing()) screen.Locate(ScreenIndex(row), ScreenIndex(col));
}
void SetColor(Bout& b, int fg, int bg) { b.platform->screen.SetColor(fg, bg); }
void ClearScreen(Bout& b) { b.platform->screen.Clear(); }

void PrintText(Bout& b, std::string_view text) {
  Write(b, text);
  b.platform->TellText(text);
}

void EndLine(Bout& b) {
  LineBreak(b);
  b.platform->TellLineEnd();
}

void PrintLine(Bout& b, std::string_view text) {
  PrintText(b, text);
  EndLine(b);
}

void ShowLine(Bout& b, std::string_view text) {
  Write(b, text);
  LineBreak(b);
}

void TellRoundHeading(Bout& b) {
  if (!b.platform->Telling()) return;
  b.platform->TellHeading(RoundCaption(b) + " (" + ClockText(std::floor(b.roundLength)) + ")");
}

void WriteCut(Bout& b, float row, float col, std::string_view text) {
  const float room = static_cast<float>(kColumns) + 1 - col;
  if (room < static_cast<float>(text.size())) text = text.substr(0, room > 0 ? static_cast<std::size_t>(room) : 0);
  Locate(b, row, col);
  Write(b, text);
  LineBreak(b);
}

float Widening(float v1, float v2, int slotWidth) {
  const int len1 = Length(NumberText(v1));
  const int len2 = Length(NumberText(v2));
  if (len1 > slotWidth) return static_cast<float>(len1 - slotWidth);
  if (len2 > slotWidth) return static_cast<float>(len2 - slotWidth);
  return 0;
}

namespace {

// The points of each round fought so far and their totals, on rows 2 and 3
// right of the names (w columns wide). The cells move right only, so once
// one starts beyond column 80 neither it, nor any later one, nor the totals
// can show: the drawing stops there. After thousands of rounds a redraw
// with every line would otherwise go through them all for nothing.
void DrawPointsSoFar(Bout& b, float w) {
  Locate(b, 2, w + 12);
  Write(b, "-");
  Locate(b, 3, w + 12);
  Write(b, "-");
  float shift = 0;
  float total1 = 0;
  float total2 = 0;
  for (float r = 1; r <= b.round - 1; ++r) {
    const float c = w + shift + 14 + 3 * (r - 1);
    if (c > static_cast<float>(kColumns)) return;
    const float p1 = RoundPoints(b, 1, r);
    const float p2 = RoundPoints(b, 2, r);
    WriteCut(b, 2, c, PrintedForm(p1));
    WriteCut(b, 3, c, PrintedForm(p2));
    total1 += p1;
    total2 += p2;
    shift += Widening(p1, p2, 3);
  }
  const float c = w + shift + 14 + 3 * (b.round - 1);
  WriteCut(b, 2, c, " - " + PrintedForm(total1));
  WriteCut(b, 3, c, " - " + PrintedForm(total2));
}

}  // namespace

void DrawStatusArea(Bout& b) {
  TextScreen& screen = b.platform->screen;
  const CursorState saved = screen.Cursor();
  const Fighter& f1 = FighterAt(b, 1);
  const Fighter& f2 = FighterAt(b, 2);

  // Rows 1 to 3 are blanked first: a shorter text (a health that fell below
  // 100 %, "Overtime" over "Round 3 of 3") would otherwise leave the end of
  // the longer one behind.
  for (float row = 1; row <= 3; ++row) {
    Locate(b, row, 1);
    Write(b, Blanks(kColumns));
  }
  Locate(b, 1, 1);
  Write(b, RoundCaption(b));
  LineBreak(b);

  const float w = MaxOf(static_cast<float>(f1.name.size()), static_cast<float>(f2.name.size()));
  // Long names and many rounds are cut at the edge rather than wrapped over
  // the next row.
  WriteCut(b, 2, 1, f1.name);
  WriteCut(b, 3, 1, f2.name);
  for (float i = 1; i <= 2; ++i) {
    Locate(b, 1 + i, w + 2);
    Write(b, "(");
    Write(b, PrintedForm(PercentOf(b, i)));
    Write(b, "% )");
    LineBreak(b);
  }

  if (b.round > 1) DrawPointsSoFar(b, w);

  SetColor(b, kWhite, kRed);
  Locate(b, 25, 1);
  const int k = static_cast<int>(std::nearbyint(41.0f - static_cast<float>(kTitle.size()) / 2));
  Write(b, Blanks(k - 1));
  Write(b, kTitle);
  Write(b, Blanks(80 - (k - 1) - Length(kTitle)));

  SetColor(b, kYellow, kBlue);
  const std::string_view position = PositionText(b, b.ringPosition);
  Locate(b, 4, 40);
  Write(b, Blanks(31 - Length(position)));
  Write(b, "They are ");
  Write(b, position);
  Write(b, ".");

  SetColor(b, kCyan, kBlue);
  Locate(b, 5, 1);
  Write(b, HorizontalLine(80));
  LineBreak(b);

  SetColor(b, kRed, kBlue);
  Locate(b, 4, 1);
  Write(b, "Time: " + ClockText(std::floor(b.roundLength - b.clock)));
  LineBreak(b);

  SetColor(b, kYellow, kBlue);
  screen.SetCursor(saved);
}

void PrintPlayTold(Bout& b, std::initializer_list<std::string_view> pieces) {
  if (!b.platform->screen.Drawing()) {  // nothing to show, no page to turn
    if (b.fastMode != 1) b.platform->Pause(b.pauseLength);
    return;
  }
  for (std::string_view piece : pieces) PrintText(b, piece);
  EndLine(b);
  DrawStatusBar(b);
  if (b.fastMode != 1) b.platform->Pause(b.pauseLength);
  if (b.platform->screen.CursorRow() >= kPageEndRow) {
    if (b.fastMode != 1) {
      b.lastKey = b.platform->WaitKey(Wait::FullPage);
      if (b.lastKey == "f") b.fastMode = 1;
    }
    ClearScreen(b);
    DrawStatusBar(b);
    Locate(b, kFirstPlayRow, 1);
  }
}

void CenterText(Bout& b, std::string_view text) {
  NameFavoredFighters(b);
  const int blanks = (79 - Length(text)) / 2;
  if (blanks > 0) Write(b, Blanks(blanks));
  Write(b, text);
  LineBreak(b);
}

void NameFavoredFighters(Bout& b) {
  b.favoredNameA = "Tarquel";
  b.favoredNameB = "Halvorsk";
}

}  // namespace pugnora
