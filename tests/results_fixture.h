#pragma once
// A bout at its end, ready for the scorecard and the decision: two named
// fighters at full health, a one-minute round, the screen in the fight's
// colours.
#include <string>
#include <utility>
#include <vector>

#include "host_fixture.h"
#include "results/results.h"
#include "screen/screen.h"
#include "test_platform.h"

namespace pugnora::testing {

// n line characters, code page 437 byte 196.
inline std::string Lines(std::size_t n) { return std::string(n, kHorizontalLine); }

struct ResultsBout : TestBout {
  explicit ResultsBout(bool drawing = true, std::string name1 = "Alpha", std::string name2 = "Bob")
      : TestBout(drawing) {
    bout.fighter[1].name = std::move(name1);
    bout.fighter[2].name = std::move(name2);
    for (int i = 1; i <= 2; ++i) bout.fighter[i].health = bout.fighter[i].healthMax = 500;
    bout.roundLength = 60;
    SetColor(bout, kYellow, kBlue);
    ClearScreen(bout);
  }

  // Points of both fighters in round r.
  void Points(int r, float p1, float p2) {
    RoundPoints(bout, 1, static_cast<float>(r)) = p1;
    RoundPoints(bout, 2, static_cast<float>(r)) = p2;
  }
  void Downs(int r, float k1, float k2) {
    Knockdowns(bout, 1, static_cast<float>(r)) = k1;
    Knockdowns(bout, 2, static_cast<float>(r)) = k2;
  }
  // The bout went the distance of its `roundCount` rounds.
  void WentTheDistance() { bout.round = bout.roundCount + 1; }

  // plugin.res as DecideResult leaves it, for the injury roll.
  void OpenResultFile(const std::string& firstLine = "The result.") {
    platform.CreateResultFile(kResultFile);
    platform.WriteResultLine(kResultFile, firstLine);
  }

  // Rows `first` to `first + rows - 1` read as one text: a line that
  // wrapped at column 80, without the blanks after it.
  std::string Printed(int first, int rows = 2) const {
    std::string text;
    for (int r = first; r < first + rows; ++r) text += platform.Text(r);
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }

  bool HasFile(const char* name) const { return platform.results.count(name) != 0; }
  std::string File(const char* name) const {
    auto it = platform.results.find(name);
    return it == platform.results.end() ? std::string("<none>") : it->second;
  }
};

}  // namespace pugnora::testing
