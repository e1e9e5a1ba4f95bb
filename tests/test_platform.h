#pragma once
// An in-memory platform for tests: scripted keys and draws, files held in
// maps, a pause that only counts, and the screen read back cell by cell.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "bout/bout.h"
#include "platform/platform.h"

namespace pugnora::testing {

// The key a poll of `p` finds, "" for none.
inline std::string Polled(Platform& p) {
  std::string key;
  p.PollKey(key);
  return key;
}

// The fraction that makes Roll(n) come out as k.
inline float RollOf(int k, int n) { return (static_cast<float>(k) - 0.5f) / static_cast<float>(n); }

class TestPlatform : public Platform {
 public:
  explicit TestPlatform(bool drawing = true) : Platform(drawing) {}

  std::deque<std::string> keys;
  std::deque<float> fractions;
  std::map<std::string, std::string> dataFiles;    // ../data/, by name
  std::map<std::string, std::string> pluginFiles;  // the plugin's folder, by name
  std::map<std::string, std::string> results;      // result files as written, CR LF lines
  std::vector<std::string> written;                // result files written, by name, in order
  std::vector<float> pauses;
  int waits = 0;  // keys taken by WaitKey

  // Scripts the next draws: {k, n} makes the next Roll(n) give k.
  void Rolls(std::initializer_list<std::pair<int, int>> rolls) {
    for (auto [k, n] : rolls) fractions.push_back(RollOf(k, n));
  }
  void Keys(std::initializer_list<std::string> ks) { keys.insert(keys.end(), ks); }

  std::string PollKeyboard() override { return TakeKey(); }
  std::string WaitForKeyboard() override {
    if (keys.empty()) throw std::runtime_error("the program waited for a key that the test did not script");
    ++waits;
    return TakeKey();
  }
  void Pause(float steps) override { pauses.push_back(steps); }
  float RandomFraction() override {
    if (fractions.empty()) throw std::runtime_error("the program drew more random numbers than the test scripted");
    float f = fractions.front();
    fractions.pop_front();
    return f;
  }
  FileRead ReadFile(FileArea area, std::string_view name) override {
    auto& files = area == FileArea::HostData ? dataFiles : pluginFiles;
    auto it = files.find(std::string(name));
    if (it == files.end()) return std::nullopt;
    return it->second;
  }
  void RemoveEarlierResult(std::string_view name) override { results.erase(std::string(name)); }
  void WriteResultText(std::string_view name, std::string_view text) override {
    results[std::string(name)] = text;
    written.emplace_back(name);
  }
  void CreateResultFile(std::string_view name) override { results[std::string(name)].clear(); }
  void WriteResultLine(std::string_view name, std::string_view line) override {
    auto it = results.find(std::string(name));
    if (it == results.end()) throw std::runtime_error("a result line was written before its file was created");
    it->second.append(line).append("\r\n");
    written.emplace_back(name);
  }

  // The next scripted key, or "" when none is left.
  std::string TakeKey() {
    if (keys.empty()) return {};
    std::string k = keys.front();
    keys.pop_front();
    return k;
  }

  // Columns `col` to `col + length - 1` of a row, as text.
  std::string Text(int row, int col = 1, int length = 80) const {
    std::string s;
    for (int c = col; c < col + length && c <= kColumns; ++c) s += static_cast<char>(screen.CharAt(row, c));
    return s;
  }
  // A whole row without its trailing blanks.
  std::string Row(int row) const {
    std::string s = Text(row);
    return s.substr(0, s.find_last_not_of(' ') + 1);
  }
};

// For whole bouts: draws from a fixed generator instead of a script, and
// the scripted keys are taken only by the waits; a poll finds no key.
class SeededPlatform : public TestPlatform {
 public:
  explicit SeededPlatform(std::uint64_t seed, bool drawing = true) : TestPlatform(drawing), state_(seed) {}
  std::string PollKeyboard() override { return {}; }
  float RandomFraction() override {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<float>(static_cast<double>(state_ >> 40) / 16777216.0);
  }

 private:
  std::uint64_t state_;
};

// A bout on a test platform, with the start values and word tables of a run.
struct TestBout {
  TestPlatform platform;
  Bout bout;
  explicit TestBout(bool drawing = true) : platform(drawing) {
    bout.platform = &platform;
    SetStartValues(bout);
    FillWordTables(bout);
    SizeRoundTables(bout);
    bout.positionText = {"", "in the center of the ring", "in the corner", "near the ropes"};
  }
};

// Runs `body` and returns how the program ended; fails the test when it
// returned instead.
template <typename Body>
ProgramEnd ExpectProgramEnd(Body&& body) {
  try {
    body();
  } catch (const ProgramEnd& end) {
    return end;
  }
  ADD_FAILURE() << "the program did not end";
  return ProgramEnd{-1, "did not end"};
}

}  // namespace pugnora::testing
