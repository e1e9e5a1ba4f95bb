#include "page/page_frames.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "platform/pause_length.h"
#include "util/cp437.h"
#include "util/shown_text.h"

namespace pugnora {

namespace {

// The frames are written as text straight away: a bout's hundreds of
// frames through a JSON library's values took most of the page's time.
// The text is the one such a library writes (keys in order, no blanks).

int Attribute(const Cell& cell) { return cell.fg + 16 * cell.bg; }

void AppendNumber(std::string& out, long long n) { out += std::to_string(n); }

// `text` (UTF-8) as a JSON string. "<" is written \u003c, so that no "<"
// appears in the frames and they can stand in a script element.
void AppendString(std::string& out, std::string_view text) {
  out += '"';
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '<' || static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
      out += escaped;
    } else {
      out += c;
    }
  }
  out += '"';
}

// Columns `first` to `last` of `row`: [ROW,COL,GLYPHS,[ATTR,COUNT,...]].
void AppendRowPatch(std::string& out, const std::array<Cell, kColumns>& row, int rowIndex, int first, int last) {
  std::string bytes;
  for (int col = first; col <= last; ++col) bytes += static_cast<char>(row[col].ch);
  std::string glyphs;
  AppendCp437AsUtf8(glyphs, bytes);
  out += '[';
  AppendNumber(out, rowIndex);
  out += ',';
  AppendNumber(out, first);
  out += ',';
  AppendString(out, glyphs);
  out += ",[";
  for (int col = first; col <= last;) {
    const int attribute = Attribute(row[col]);
    int count = 1;
    while (col + count <= last && Attribute(row[col + count]) == attribute) ++count;
    if (col > first) out += ',';
    AppendNumber(out, attribute);
    out += ',';
    AppendNumber(out, count);
    col += count;
  }
  out += "]]";
}

void AppendChanges(std::string& out, const ScreenCells& before, const ScreenCells& now) {
  out += '[';
  bool any = false;
  for (int row = 0; row < kRows; ++row) {
    int first = 0;
    while (first < kColumns && before[row][first] == now[row][first]) ++first;
    if (first == kColumns) continue;
    int last = kColumns - 1;
    while (before[row][last] == now[row][last]) --last;
    if (any) out += ',';
    any = true;
    AppendRowPatch(out, now[row], row, first, last);
  }
  out += ']';
}

void AppendKeyTaken(std::string& out, const KeyTaken& key) {
  out += "{\"at\":";
  AppendString(out, std::string(key.point == KeyPoint::Wait ? "wait " : "poll ") + std::to_string(key.number));
  out += ",\"key\":";
  AppendString(out, KeyName(key.key));
  out += '}';
}

// {"k":[...],"p":[...],"t":MS,"w":N}, k, t and w left out when empty.
void AppendFrame(std::string& out, const ScreenFrame& frame, const ScreenCells& before) {
  out += '{';
  if (!frame.keys.empty()) {
    out += "\"k\":[";
    for (std::size_t k = 0; k < frame.keys.size(); ++k) {
      if (k > 0) out += ',';
      AppendKeyTaken(out, frame.keys[k]);
    }
    out += "],";
  }
  out += "\"p\":";
  AppendChanges(out, before, frame.cells);
  const double milliseconds = std::round(PauseMicroseconds(frame.pauseSteps) / 1000);
  if (milliseconds > 0) {
    out += ",\"t\":";
    AppendNumber(out, static_cast<long long>(milliseconds));
  }
  if (frame.wait != 0) out += ",\"w\":" + std::to_string(frame.wait);
  out += '}';
}

}  // namespace

std::string KeyName(const std::string& key) {
  if (key == " ") return "Space";
  if (key == "\r") return "Enter";
  if (key == "\x1b") return "Escape";
  if (key == "\b") return "Backspace";
  // A key's text comes from a replay file: bytes that are not UTF-8 are
  // shown, not refused, so that no key can break the page's data.
  return ShownText(key, false);
}

std::string FramesJson(const std::vector<ScreenFrame>& frames) {
  std::string text = "{\"frames\":[";
  const ScreenCells blank{};
  const ScreenCells* shown = &blank;
  for (std::size_t f = 0; f < frames.size(); ++f) {
    if (f > 0) text += ',';
    AppendFrame(text, frames[f], *shown);
    shown = &frames[f].cells;
  }
  return text + "]}";
}

}  // namespace pugnora
