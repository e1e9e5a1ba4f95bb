// Sweeps through the whole tool: each value's run is the plain run with
// that value as a what-if, and one progress bar covers them all.
#include <gtest/gtest.h>

#include "sweep.h"
#include "tool_run.h"

namespace pugnora::odds {
namespace {

using testing::Counts;
using testing::HostFolder;
using testing::JsonOf;
using testing::On;
using testing::RunTool;
using testing::ToolRun;

// Runs the tool once with --sweep, then once for each value with the matching what-if option, on
// the same bouts, seed and threads. Counts drops the seconds and bouts per second from both
// results, so what is left must be equal. The range rounds=1..5:2 starts at 1 and steps by 2,
// which gives 1, 3 and 5.
TEST(Sweep, AValuesRunIsThePlainRunWithThatWhatIf) {
  HostFolder folder;
  struct Case {
    const char* sweep;
    const char* whatIf;
    std::vector<std::uint64_t> values;
  } cases[] = {
      {"rounds=1..5:2", "--rounds", {1, 3, 5}},
      {"minutes=1..3", "--minutes", {1, 2, 3}},
      {"knockdown-limit=0..2", "--knockdown-limit", {0, 1, 2}},
  };
  const std::vector<std::string> run = {"--bouts", "300", "--seed", "31", "--threads", "2", "--json"};
  for (const Case& c : cases) {
    std::vector<std::string> args = On(folder, run);
    // A second what-if goes to the sweep and to the plain runs alike, so the swept value has to
    // combine with it.
    args.insert(args.end(), {"--sweep", c.sweep, "--saved-by-bell", "yes"});
    const nlohmann::json sweep = JsonOf(args);
    // An assertion, as the loop below indexes the runs by the expected values and must not go past
    // their end.
    ASSERT_EQ(sweep["runs"].size(), c.values.size()) << c.sweep;
    for (std::size_t k = 0; k < c.values.size(); ++k) {
      nlohmann::json swept = sweep["runs"][k];
      EXPECT_EQ(swept["value"], c.values[k]) << c.sweep;
      // The plain run's JSON has no such key, so it has to go before the two are compared.
      swept.erase("value");
      std::vector<std::string> plain = On(folder, run);
      plain.insert(plain.end(), {c.whatIf, std::to_string(c.values[k]), "--saved-by-bell", "yes"});
      EXPECT_EQ(Counts(swept), Counts(JsonOf(plain))) << c.sweep << ", value " << c.values[k];
    }
  }
}

TEST(Sweep, TheJsonNamesTheSettingAsItsSettingsKey) {
  HostFolder folder;
  const nlohmann::json sweep =
      JsonOf(On(folder, {"--bouts", "20", "--seed", "3", "--sweep", "knockdown-limit=2..3", "--json"}));
  EXPECT_EQ(sweep["sweep"], "knockdownLimit");
  EXPECT_EQ(sweep["runs"][1]["settings"]["knockdownLimit"], 3);
  // The two keys are the setting's name and the runs; everything else about a run stays inside its
  // own entry.
  EXPECT_EQ(sweep.size(), 2u);
}

// A value whose outcome the rules fix: without rounds every bout is drawn.
TEST(Sweep, TheTableHasARowForEachValue) {
  HostFolder folder;
  const ToolRun run = RunTool(
      On(folder, {"--bouts", "200", "--seed", "4", "--threads", "2", "--sweep", "rounds=0..4:2", "--minutes", "2"}));
  ASSERT_EQ(run.status, kExitOk) << run.err;
  // Pieces are looked for one by one because the speed differs from run to run. The row for 0
  // rounds is known in full, while those for 2 and 4 depend on the draws and are matched by their
  // start alone.
  for (const char* piece :
       {"Alpha vs Bravo, overtime declined\nsweep of rounds: 3 values from 0 to 4\nwhat-if: rounds of 2 min\n"
        "card: knockdown limit 3, not saved by the bell\n200 bouts for each value, seed 4, 2 threads\n\n"
        "rounds  Alpha wins          Bravo wins          draw    KO      TKO     rounds per bout\n",
        "\n0       0.0% (0.0-1.9)      0.0% (0.0-1.9)      100.0%    0.0%    0.0%  0.000\n2       ", "\n4       ",
        " bouts per second ("}) {
    EXPECT_NE(run.out.find(piece), std::string::npos) << piece << "\n" << run.out;
  }
}

// The --sweep text of a sweep's values reads back as those values.
TEST(Sweep, ItsTextGivesItsValuesAgain) {
  struct Case {
    Setting setting;
    std::vector<std::string> values;
    std::string text;
  } cases[] = {
      {Setting::Rounds, {"1", "2", "3"}, "rounds=1..3"},
      {Setting::Rounds, {"3"}, "rounds=3..3"},
      {Setting::Minutes, {"0.5", "0.75", "1", "1.25"}, "minutes=0.5..1.25:0.25"},
      {Setting::Minutes, {"1.5"}, "minutes=1.5..1.5"},
      {Setting::KnockdownLimit, {"0", "2", "4"}, "knockdown-limit=0..4:2"},
      // Values no sweep gives: uneven, twice the same, none.
      {Setting::Rounds, {"1", "2", "4"}, ""},
      {Setting::Rounds, {"2", "2"}, ""},
      {Setting::Rounds, {}, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SweepText(c.setting, c.values), c.text) << c.text;
    // These values have no text to read back.
    if (c.text.empty()) continue;
    Sweep sweep;
    ASSERT_EQ(ReadSweep(c.text, sweep), "");
    EXPECT_EQ(sweep.Values(), c.values);
  }
}

TEST(Sweep, OneProgressBarCoversEveryValue) {
  HostFolder folder;
  Console console;
  console.showProgress = true;
  const ToolRun run =
      RunTool(On(folder, {"--bouts", "100", "--seed", "5", "--sweep", "rounds=1..3", "--json"}), console);
  ASSERT_EQ(run.status, kExitOk) << run.err;
  // Three values of 100 bouts each make one total of 300.
  EXPECT_NE(run.err.find("] 100% 300/300 bouts"), std::string::npos) << run.err;
  // A bar for each value would count up to 100 instead.
  EXPECT_EQ(run.err.find("/100 bouts"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace pugnora::odds
