#include "bridge/bridge_screen.h"

namespace pugnora {

namespace {

constexpr int kFirstToldRow = 12;
// Up to row 24: a terminal of 24 rows shows row 25 only while row 24 is
// blank.
constexpr std::size_t kToldKept = kRows - kFirstToldRow;
constexpr int kTitleColor = 15;
constexpr int kTitleBackground = 1;
constexpr int kTextColor = 7;
constexpr int kKeyColor = 14;

// Up to the end of the row, never wrapping onto the next.
void WriteRow(TextScreen& screen, int row, const std::string& text) {
  screen.Locate(row, 1);
  screen.Write(std::string_view(text).substr(0, kColumns - 1));
}

}  // namespace

// A line longer than a row goes on in the next, after a blank where it
// has one.
void BridgeScreen::Tell(const std::string& line) {
  constexpr std::size_t kRowWidth = kColumns - 1;
  std::string_view rest = line;
  std::string_view indent;
  while (!rest.empty()) {
    std::size_t cut = rest.size();
    if (indent.size() + rest.size() > kRowWidth) {
      cut = kRowWidth - indent.size();
      if (const std::size_t blank = rest.substr(0, cut + 1).rfind(' '); blank != std::string_view::npos && blank > 0) {
        cut = blank;
      }
    }
    told_.push_back(std::string(indent) + std::string(rest.substr(0, cut)));
    if (told_.size() > kToldKept) told_.pop_front();
    rest.remove_prefix(cut);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    indent = "  ";
  }
}

void BridgeScreen::Draw(TextScreen& screen) const {
  screen.SetColor(kTextColor, 0);
  screen.Clear();
  screen.SetColor(kTitleColor, kTitleBackground);
  WriteRow(screen, 1, " pugnora bridge" + std::string(kColumns - 16, ' '));
  screen.SetColor(kTextColor, 0);
  WriteRow(screen, 3, "Waiting for ZEB to ask for a bout in the plugin folder");
  WriteRow(screen, 4, "  " + folder_);
  WriteRow(screen, 6, "ZEB starts pugnora.com there in DOSBox; each bout it asks for is fought in");
  WriteRow(screen, 7, "this window, then the bridge waits for the next.");
  screen.SetColor(kKeyColor, 0);
  WriteRow(screen, 9, "q quits while it waits; Ctrl+C ends it at any time.");
  WriteRow(screen, 10, now_);
  screen.SetColor(kTextColor, 0);
  int row = kFirstToldRow;
  for (const std::string& line : told_) WriteRow(screen, row++, line);
  screen.Locate(kRows, 1);
}

}  // namespace pugnora
