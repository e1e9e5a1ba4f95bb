#include "hostdata/version_gate.h"

#include <string>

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

}  // namespace

void InstallVersionMessage(Bout& b) {
  b.platform->InstallFailureHandler([&b] { ShowVersionMessage(b); });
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

void ShowVersionMessage(Bout& b) {
  const std::string rule(kInnerWidth, kDoubleHorizontal);
  const std::string blank(kInnerWidth, ' ');
  SetColor(b, kWhite, kCyan);
  BoxRow(b, 8, kTopLeft, rule, kTopRight);
  BoxRow(b, 9, kDoubleVertical, "  This plugin requires a newer version of ZEB7.  ", kDoubleVertical);
  for (float row = 10; row <= 12; ++row) BoxRow(b, row, kDoubleVertical, blank, kDoubleVertical);
  BoxRow(b, 13, kBottomLeft, rule, kBottomRight);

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
    const std::string key = b.platform->WaitKey();
    if (key == "o" || key == "\r") break;
  }
  ClearScreen(b);
}

}  // namespace pugnora
