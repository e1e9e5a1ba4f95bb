#include "hostdata/version_gate.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "hostdata/roster.h"
#include "screen/screen.h"

namespace pugnora {

namespace {

constexpr float kOldestVersion = 2;

// Code page 437 glyphs of the box.
constexpr char kTopLeft = '\xC9';
constexpr char kTopRight = '\xBB';
constexpr char kBottomLeft = '\xC8';
constexpr char kBottomRight = '\xBC';
constexpr char kDoubleHorizontal = '\xCD';
constexpr char kDoubleVertical = '\xBA';
constexpr char kFullBlock = '\xDB';
constexpr char kLowerHalf = '\xDC';
constexpr char kUpperHalf = '\xDF';

constexpr int kBoxColumn = 16;
constexpr std::size_t kInnerWidth = 49;

void WriteAt(Bout& b, float row, float col, int fg, int bg, const std::string& text) {
  SetColor(b, fg, bg);
  Locate(b, row, col);
  Write(b, text);
}

// One row of the box, from column 16, ended with a line break.
void BoxRow(Bout& b, float row, char left, const std::string& inner, char right) {
  Locate(b, row, kBoxColumn);
  Write(b, std::string(" ") + left + inner + right + " ");
  LineBreak(b);
}

constexpr float kFirstCauseRow = 16;
constexpr std::size_t kCauseRows = 2;
constexpr std::string_view kRunsOn = "...";

// The cause in at most kCauseRows rows of the screen's width, broken at
// blanks; where it runs on further, the last row ends in "...".
std::vector<std::string> CauseRows(std::string_view cause) {
  const std::size_t width = kColumns;
  std::vector<std::string> rows;
  while (!cause.empty() && rows.size() < kCauseRows) {
    std::size_t take = cause.size() <= width ? cause.size() : cause.rfind(' ', width);
    if (take == 0 || take == std::string_view::npos) take = std::min(width, cause.size());
    rows.emplace_back(cause.substr(0, take));
    cause.remove_prefix(take);
    if (!cause.empty() && cause.front() == ' ') cause.remove_prefix(1);
  }
  if (!cause.empty()) rows.back() = rows.back().substr(0, width - kRunsOn.size()) + std::string(kRunsOn);
  return rows;
}

// The real cause under the box, which names the same cause whatever it is:
// the player reads it before closing the box.
void ShowCause(Bout& b, const std::string& cause) {
  if (cause.empty()) return;
  SetColor(b, kYellow, kBlue);
  const std::vector<std::string> rows = CauseRows("The cause: " + cause);
  // Whole rows, so that nothing of what stood there before is left.
  for (std::size_t i = 0; i < kCauseRows; ++i) {
    std::string row = i < rows.size() ? rows[i] : "";
    row.resize(kColumns, ' ');
    WriteCut(b, kFirstCauseRow + static_cast<float>(i), 1, row);
  }
}

}  // namespace

void InstallVersionMessage(Bout& b) {
  b.platform->InstallFailureHandler([&b](const std::string& cause) { ShowVersionMessage(b, cause); });
}

void CheckHostVersion(Bout& b) {
  InstallVersionMessage(b);
  HostReader file = OpenHostFile(b, FileArea::HostData, "plgcvrs.dat");
  const float version = file.ReadNumberItem();
  SetColor(b, kYellow, kBlue);
  ClearScreen(b);
  if (version < kOldestVersion) {
    Fail(b, file.Name() + ": plugin interface version " + DescribeNumber(version) + " on line 1 is older than " +
                DescribeNumber(kOldestVersion));
  }
}

void ShowVersionMessage(Bout& b, const std::string& cause) {
  const std::string rule(kInnerWidth, kDoubleHorizontal);
  const std::string blank(kInnerWidth, ' ');
  SetColor(b, kWhite, kCyan);
  BoxRow(b, 8, kTopLeft, rule, kTopRight);
  BoxRow(b, 9, kDoubleVertical, "  This plugin requires a newer version of ZEB7.  ", kDoubleVertical);
  for (float row = 10; row <= 12; ++row) BoxRow(b, row, kDoubleVertical, blank, kDoubleVertical);
  BoxRow(b, 13, kBottomLeft, rule, kBottomRight);
  ShowCause(b, cause);

  // The red OK button with its black half-block shadow.
  WriteAt(b, 11, 39, kBlack, kCyan, std::string(1, kLowerHalf));
  WriteAt(b, 11, 40, kWhite, kRed, " ");
  WriteAt(b, 11, 41, kLightGray, kRed, "O");
  WriteAt(b, 11, 42, kWhite, kRed, "K");
  WriteAt(b, 11, 43, kWhite, kRed, " ");
  WriteAt(b, 12, 39, kBlack, kCyan, std::string(4, kUpperHalf));

  // The box's shadow on the blue screen, down its left side and under it.
  WriteAt(b, 8, 15, kBlack, kBlue, std::string(1, kLowerHalf));
  for (float row = 9; row <= 13; ++row) WriteAt(b, row, 15, kBlack, kBlue, std::string(1, kFullBlock));
  WriteAt(b, 14, 15, kBlack, kBlue, std::string(52, kUpperHalf));

  // Only a lower-case o or Enter closes the box; every other key is dropped.
  for (;;) {
    const std::string key = b.platform->WaitKey(Wait::FailureBox);
    if (key == "o" || key == "\r") break;
  }
  ClearScreen(b);
}

}  // namespace pugnora
