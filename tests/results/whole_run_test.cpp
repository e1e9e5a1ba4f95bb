#include <algorithm>
#include <cstdint>

#include "match/match_flow.h"
#include "results_fixture.h"

namespace pugnora {
namespace {

using testing::InstallMatch;
using testing::TestPlatform;

// A platform for whole bouts: draws from a fixed generator once the
// scripted ones are used up, and one key, always the same, at every wait.
class WholeRunPlatform : public testing::SeededPlatform {
 public:
  WholeRunPlatform(std::uint64_t seed, std::string key) : SeededPlatform(seed), key_(std::move(key)) {}

  std::string WaitForKeyboard() override {
    ++waits;
    return key_;
  }

 private:
  std::string key_;
};

int LineCount(const std::string& text) {
  int lines = 0;
  for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++lines;
  return lines;
}

// The result sentence in one of its forms, naming the bout's winner.
bool NamesTheOutcome(Bout& b, const std::string& sentence) {
  const std::string& name1 = b.fighter[1].name;
  const std::string& name2 = b.fighter[2].name;
  if (b.winner == 3) return sentence == "The fight between " + name1 + " and " + name2 + " is declared a draw.";
  const std::string winner = b.winner == 1 ? name1 : name2;
  const std::string loser = b.winner == 1 ? name2 : name1;
  const std::string ending = b.overtime == 1 ? " in overtime." : ".";
  if (b.finishKind == 0) return sentence == winner + " defeats " + loser + " on points" + ending;
  const std::string opening = winner + " defeated " + loser + " via ";
  return sentence.starts_with(opening) && sentence.ends_with(" mark" + ending);
}

// Every bout, however it goes, ends with status 0, the result files in
// agreement with each other and a cleared screen. The folder held an
// earlier bout's files; none of them survives into this bout's.
void CheckWholeRun(std::uint64_t seed, const std::string& key) {
  WholeRunPlatform platform(seed, key);
  InstallMatch(platform);
  for (std::string_view name : kResultFiles) platform.results[std::string(name)] = "an earlier bout's\r\n";
  Bout b;
  b.platform = &platform;
  const std::string where = "seed " + std::to_string(seed) + ", key '" + key + "'";
  try {
    RunMatch(b);
  } catch (const ProgramEnd& end) {
    ADD_FAILURE() << where << ": the run failed: " << end.cause;
  }

  const std::string& res = platform.results[kResultFile];
  const std::string first = res.substr(0, res.find("\r\n"));
  EXPECT_TRUE(NamesTheOutcome(b, first)) << where << ": " << first;
  const int injured = LineCount(res) - 1;
  EXPECT_LE(injured, 2) << where;
  EXPECT_EQ(LineCount(platform.results[kInjuryFile]), 2 * injured) << where;

  // Alpha is roster record 1; Bravo matches no roster name.
  const char* code = b.winner == 1 ? " 1 " : b.winner == 2 ? " 2 " : " 0 ";
  EXPECT_EQ(platform.results[kWinnerFile],
            testing::CrLfLines({" 1 ", " 2 ", code, " 1 ", " 1 ", " 1 ", " 0 "})) << where;
  EXPECT_EQ(first.find("draw") != std::string::npos, b.winner == 3) << where;
  // Only "o" takes the overtime round a draw offers.
  if (key != "o") {
    EXPECT_EQ(b.overtime, 0) << where;
  }

  // "f" at the closing wait takes this bout's snapshot; another key takes none.
  if (key == "f") {
    EXPECT_EQ(LineCount(platform.results[kFinishFile]), 24) << where;
  } else {
    EXPECT_EQ(platform.results.count(kFinishFile), 0u) << where;
  }
  // plugin.win comes last and once, so the host finds it only beside the
  // complete others.
  EXPECT_EQ(std::count(platform.written.begin(), platform.written.end(), kWinnerFile), 1) << where;
  EXPECT_EQ(platform.written.back(), kWinnerFile) << where;
  for (int row = 1; row <= kRows; ++row) EXPECT_EQ(platform.Row(row), "") << where << ", row " << row;
}

// Forty bouts of the small card, each fought three times: with a key that
// only continues, with "o" at every wait, and with "f" at every wait.
TEST(WholeRun, EndsWithStatusZeroAndTheResultFiles) {
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    for (const char* key : {" ", "o", "f"}) CheckWholeRun(seed, key);
  }
}

}  // namespace
}  // namespace pugnora
