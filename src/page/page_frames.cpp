#include "page/page_frames.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/pause_length.h"
#include "util/cp437.h"
#include "util/shown_text.h"

namespace pugnora {

namespace {

int Attribute(const Cell& cell) { return cell.fg + 16 * cell.bg; }

// Columns `first` to `last` of `row`: their glyphs and their colour runs.
nlohmann::json RowPatch(const std::array<Cell, kColumns>& row, int rowIndex, int first, int last) {
  std::string glyphs;
  nlohmann::json runs = nlohmann::json::array();
  for (int col = first; col <= last; ++col) {
    const Cell& cell = row[col];
    glyphs += Utf8Of(Cp437ToUnicode(cell.ch));
    const int attribute = Attribute(cell);
    if (col > first && Attribute(row[col - 1]) == attribute) {
      runs.back() = runs.back().get<int>() + 1;
    } else {
      runs.push_back(attribute);
      runs.push_back(1);
    }
  }
  return nlohmann::json::array({rowIndex, first, glyphs, runs});
}

nlohmann::json Changes(const ScreenCells& before, const ScreenCells& now) {
  nlohmann::json patches = nlohmann::json::array();
  for (int row = 0; row < kRows; ++row) {
    int first = 0;
    while (first < kColumns && before[row][first] == now[row][first]) ++first;
    if (first == kColumns) continue;
    int last = kColumns - 1;
    while (before[row][last] == now[row][last]) --last;
    patches.push_back(RowPatch(now[row], row, first, last));
  }
  return patches;
}

nlohmann::json KeyTakenJson(const KeyTaken& key) {
  return {{"at", std::string(key.point == KeyPoint::Wait ? "wait " : "poll ") + std::to_string(key.number)},
          {"key", KeyName(key.key)}};
}

nlohmann::json FrameJson(const ScreenFrame& frame, const ScreenCells& before) {
  nlohmann::json json = nlohmann::json::object();
  const double milliseconds = std::round(PauseMicroseconds(frame.pauseSteps) / 1000);
  if (milliseconds > 0) json["t"] = static_cast<long>(milliseconds);
  if (frame.wait != 0) json["w"] = frame.wait;
  if (!frame.keys.empty()) {
    json["k"] = nlohmann::json::array();
    for (const KeyTaken& key : frame.keys) json["k"].push_back(KeyTakenJson(key));
  }
  json["p"] = Changes(before, frame.cells);
  return json;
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
  nlohmann::json list = nlohmann::json::array();
  ScreenCells shown{};
  for (const ScreenFrame& frame : frames) {
    list.push_back(FrameJson(frame, shown));
    shown = frame.cells;
  }
  std::string text = nlohmann::json{{"frames", list}}.dump();
  std::string safe;
  safe.reserve(text.size());
  for (const char c : text) safe += c == '<' ? std::string("\\u003c") : std::string(1, c);
  return safe;
}

}  // namespace pugnora
