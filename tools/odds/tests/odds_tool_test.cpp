/*
 * Runs the odds tool through RunTool with an argument list and checks the exit status, standard
 * output and standard error of each run. HostFolder lays out the card and data files a run reads,
 * and a changed Card or HostData makes a run fail for one known reason. Failures go through
 * ExpectOneErrorLine, while good runs are compared by the start of their table, by a JSON pattern
 * or by their counts. The progress line is tested directly by calling ProgressLine, and the last
 * test starts the built binary through the shell.
 */
#include "odds_tool.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <regex>

#include "cli/command_line.h"
#include "report.h"
#include "tool_run.h"

namespace pugnora::odds {
namespace {

using testing::ExpectOneErrorLine;
using testing::HostFolder;
using testing::On;
using pugnora::testing::ReadBytes;
using testing::RunTool;
using testing::ToolRun;

TEST(OddsTool, BadOptionsEndWithStatusTwo) {
  ExpectOneErrorLine(RunTool({"--frobnicate"}), kExitOptions, "pugnora-odds: unknown option '--frobnicate' (see --help)");
  // The expected text is only the start of the error line; the range and the value refused, which
  // follow it, are checked word for word in the option parser's tests.
  ExpectOneErrorLine(RunTool({"--bouts", "0"}), kExitOptions, "pugnora-odds: --bouts: takes a whole number");
}

TEST(OddsTool, AMissingCardEndsWithStatusOne) {
  HostFolder folder;
  const std::string card = folder.Root().string() + "/nowhere/card.cnf";
  const ToolRun run = RunTool({"--card", card, "--data", folder.DataDir(), "--bouts", "3"});
  // The parenthesis stays open because only the start of the line is given.
  ExpectOneErrorLine(run, kExitHostData, "pugnora-odds: " + card + ": No such file or directory (card " + card);
}

TEST(OddsTool, AMissingDataFolderEndsWithStatusOne) {
  HostFolder folder;
  const ToolRun run = RunTool({"--card", folder.CardPath(), "--data", folder.DataDir() + "/missing", "--bouts", "3"});
  // With no data folder at all, the error names the first file wanted from it, under the path
  // exactly as --data gave it.
  ExpectOneErrorLine(run, kExitHostData, "pugnora-odds: " + folder.DataDir() + "/missing/plgcvrs.dat: No such file or directory");
}

// The card given from elsewhere, the data folder left to its default or
// given wrong: the card's own ../data is named when it holds the host's
// files.
TEST(OddsTool, TheCardsOwnDataFolderIsNamedWhereTheOneUsedIsWrong) {
  HostFolder folder;
  // lexically_normal folds the ".." away in the text alone, so the expected hint holds the short
  // path. The tool must spell the folder the same way for the test to pass.
  const std::string data = (folder.Plugin() / ".." / "data").lexically_normal().string();
  const std::string hint = "; " + data + ", the card's own ../data, holds ZEB's files: give --data " + data + ")";
  // "../data" is taken from the current folder of the process, not from the card's, so this case
  // needs a current folder without ../data/plgcvrs.dat. The second value names a folder that does
  // not exist at all.
  for (const std::string& given : {std::string("../data"), folder.Root().string() + "/nowhere"}) {
    const ToolRun run = RunTool({"--card", folder.CardPath(), "--data", given, "--bouts", "3"});
    ExpectOneErrorLine(run, kExitHostData, "pugnora-odds: " + given + "/plgcvrs.dat: No such file or directory (card ");
    // The start and the end of the line are checked apart, which leaves the wording between them
    // free. The hint must close the parenthesis and be the last thing said.
    EXPECT_TRUE(run.err.ends_with(hint + "\n")) << run.err;
  }
  // With the data folder renamed, the card's own ../data is gone too. A hint now would send the
  // user to a folder that holds nothing, so none may appear.
  std::filesystem::rename(folder.Root() / "data", folder.Root() / "elsewhere");
  const ToolRun none = RunTool({"--card", folder.CardPath(), "--data", folder.DataDir(), "--bouts", "3"});
  EXPECT_EQ(none.err.find("the card's own"), std::string::npos) << none.err;
}

TEST(OddsTool, AnOldHostIsRefusedWithoutTheVersionBox) {
  testing::HostData data;
  data.version = "1";
  HostFolder folder({}, data);
  const ToolRun run = RunTool({"--card", folder.CardPath(), "--data", folder.DataDir(), "--bouts", "3"});
  // The file is named here as ../data/plgcvrs.dat although --data gave the folder's own path,
  // unlike the missing file errors above.
  ExpectOneErrorLine(run, kExitHostData, "pugnora-odds: ../data/plgcvrs.dat: plugin interface version 1");
}

TEST(OddsTool, AFighterWithoutStartHealthFailsTheFirstBout) {
  testing::Card card;
  card.f2.toughness = "500";
  HostFolder folder(card);
  // Fighter 2 has no start health in any bout, so with 4 threads several bouts may fail at about
  // the same time. The report must still name bout 1, whichever thread fails first.
  const ToolRun run = RunTool({"--card", folder.CardPath(), "--data", folder.DataDir(), "--bouts", "50", "--threads",
                           "4", "--seed", "9"});
  ExpectOneErrorLine(run, kExitHostData, "pugnora-odds: bout 1: card.cnf: fighter 2 (Bravo) has no start health");
  // The seed is part of the failure line, so the failing bout can be fought again.
  EXPECT_NE(run.err.find("(seed 9)"), std::string::npos) << run.err;
}

// A card whose rounds the clock cannot count through, where only the bell
// could end a bout: refused as the card is loaded, before any bout is fought.
TEST(OddsTool, RoundsTheClockCannotCountThroughEndWithStatusOne) {
  HostFolder folder(pugnora::testing::TakedownOnlyCard("1e9@@3@@3@@n@@"), pugnora::testing::TakedownOnlyData());
  const ToolRun run = RunTool({"--card", folder.CardPath(), "--data", folder.DataDir(), "--bouts", "1"});
  // 1e9 minutes times 60 is 6e10 seconds. The limit of 2097152 seconds is a little under 34953
  // minutes, so this card is far beyond it.
  ExpectOneErrorLine(run, kExitHostData,
                     "pugnora-odds: card.cnf: the match settings line \"1e9@@3@@3@@n@@\" asks for rounds of 1e+09 "
                     "minutes (6e+10 seconds); the round clock counts through at most 2097152 seconds");
}

// What-if values the plugin refuses on a card are a bad command line.
TEST(OddsTool, RefusedWhatIfValuesEndWithStatusTwo) {
  HostFolder folder;
  // The first three cases are well formed numbers that pass the option parser and are refused only
  // by the plugin's own limits; "three" is refused by the parser. All end with the options status,
  // since the card itself is good. In the sweep 9997 and 9998 are within the limit of 9998, but
  // the one value 9999 is enough to refuse the whole run.
  struct Case {
    std::vector<std::string> args;
    std::string start;
  } cases[] = {
      {{"--rounds", "10000"}, "pugnora-odds: --rounds 10000: the plugin refuses it (it asks for 10000 rounds, more than 9998)"},
      {{"--minutes", "1" + std::string(40, '0')}, "pugnora-odds: --minutes 1" + std::string(40, '0') + ": the plugin"},
      {{"--sweep", "rounds=9997..9999"}, "pugnora-odds: --sweep rounds: the plugin refuses the value 9999 ("},
      {{"--rounds", "three"}, "pugnora-odds: --rounds: takes a whole number, not 'three' (see --help)"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = On(folder, {"--bouts", "5", "--seed", "1"});
    // The case's options follow a command line that is good by itself, so they are the only cause
    // of the error.
    args.insert(args.end(), c.args.begin(), c.args.end());
    ExpectOneErrorLine(RunTool(args), kExitOptions, c.start);
  }
}

TEST(OddsTool, TheTableShowsTheWhatIfsTheCardsSettingsAndTheBouts) {
  HostFolder folder;
  const ToolRun run = RunTool(On(folder, {"--bouts", "10", "--first-bout", "11", "--seed", "5", "--threads", "1",
                                          "--rounds", "5", "--saved-by-bell", "yes", "--overtime", "accept"}));
  EXPECT_EQ(run.status, kExitOk) << run.err;
  // rfind with position 0 can match only at the start, so this is a test for a prefix. Settings
  // given as options move from the "card:" line to the "what-if:" line, and the card line keeps
  // the other two. Bouts 11 to 20 follow from 10 bouts starting at 11: 11 + 10 - 1 = 20.
  EXPECT_EQ(run.out.rfind("Alpha vs Bravo, overtime accepted\n"
                          "what-if: 5 rounds, saved by the bell\n"
                          "card: rounds of 1 min, knockdown limit 3\n"
                          "10 bouts (11 to 20), seed 5, 1 thread\n",
                          0),
            0u)
      << run.out;
}

TEST(OddsTool, HelpGoesToStandardOutput) {
  const ToolRun run = RunTool({"--help"});
  EXPECT_EQ(run.status, kExitOk);
  EXPECT_EQ(run.out.rfind("Usage: pugnora-odds", 0), 0u);
  EXPECT_EQ(run.err, "");
}

TEST(OddsTool, VersionGoesToStandardOutput) {
  const ToolRun run = RunTool({"--version"});
  EXPECT_EQ(run.status, kExitOk);
  EXPECT_EQ(run.out, VersionLine("pugnora-odds") + "\n");
  EXPECT_EQ(run.err, "");
}

TEST(OddsTool, ReportsTheTableOrTheJson) {
  HostFolder folder;
  const std::vector<std::string> args = {"--card", folder.CardPath(), "--data", folder.DataDir(), "--bouts", "20",
                                         "--seed", "5", "--threads", "2"};
  ToolRun run = RunTool(args);
  EXPECT_EQ(run.status, kExitOk) << run.err;
  // Without what-if options there is no "what-if:" line and the card line lists all four settings.
  // The range of bouts is left out as well when the run starts at bout 1.
  EXPECT_EQ(run.out.rfind("Alpha vs Bravo, overtime declined\n"
                          "card: 3 rounds, rounds of 1 min, knockdown limit 3, not saved by the bell\n"
                          "20 bouts, seed 5, 2 threads\n",
                          0),
            0u)
      << run.out;
  EXPECT_EQ(run.err, "");

  std::vector<std::string> json = args;
  json.push_back("--json");
  run = RunTool(json);
  EXPECT_EQ(run.status, kExitOk) << run.err;
  // Only the shape of "match" is checked, 32 lowercase hex digits, and not its value. The order of
  // the keys is part of the pattern, so moving a key in the JSON fails this test.
  EXPECT_TRUE(std::regex_search(run.out, std::regex("^\\{\"bouts\":20,\"seed\":5,\"seedText\":\"5\",\"threads\":2,\"firstBout\":1,"
                                                   "\"lastBout\":20,\"match\":\"[0-9a-f]{32}\","
                                                   "\"overtime\":\"decline\",\"settings\":\\{\"minutes\":1,"
                                                   "\"rounds\":3,\"knockdownLimit\":3,\"savedByBell\":false\\},"
                                                   "\"fighters\":\\[\\{\"name\":\"Alpha\"")))
      << run.out;
  EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << run.out;
}

// A table without its last line, the speed, which differs from run to run.
std::string WithoutSpeed(const std::string& table) { return table.substr(0, table.rfind("\n\n")); }

// --html PAGE: the run's page as well as its table or JSON, the same run's;
// --html -: the page alone on standard output.
TEST(OddsTool, HtmlWritesTheReportsPageBesideTheTableOrTheJson) {
  HostFolder folder;
  const std::vector<std::string> run = On(folder, {"--bouts", "20", "--seed", "5", "--threads", "2"});
  const std::string page = (folder.Root() / "report.html").string();
  // Each call works on a copy of the same arguments, seed included, so all the runs made through
  // it fight the same bouts and differ only in their output options.
  auto with = [&run](std::vector<std::string> more) {
    std::vector<std::string> args = run;
    args.insert(args.end(), more.begin(), more.end());
    return RunTool(args);
  };
  ToolRun written = with({"--html", page});
  ASSERT_EQ(written.status, kExitOk) << written.err;
  EXPECT_EQ(written.err, "");
  // Asking for a page must not change the table. The speed is cut from both sides because it is
  // measured anew in each run.
  EXPECT_EQ(WithoutSpeed(written.out), WithoutSpeed(RunTool(run).out));
  // Read now because the next run writes to the same path. This first page is compared further
  // down with the one sent to standard output.
  std::string html = ReadBytes(page);
  EXPECT_EQ(html.rfind("<!DOCTYPE html>\n", 0), 0u);
  EXPECT_NE(html.find("<h1>Alpha vs Bravo: the odds over 20 bouts</h1>"), std::string::npos);

  written = with({"--json", "--html", page});
  ASSERT_EQ(written.status, kExitOk) << written.err;
  const nlohmann::json json = nlohmann::json::parse(written.out);
  std::vector<std::string> plainJson = run;
  plainJson.push_back("--json");
  EXPECT_EQ(testing::Counts(json), testing::Counts(testing::JsonOf(plainJson)));
  // The page's figures are those of the run the JSON holds.
  const std::uint64_t wins = json["fighters"][0]["wins"];
  // The page is read again, since the JSON run has just replaced it. The 20 given to Chance must
  // stay equal to the --bouts of the run.
  EXPECT_NE(ReadBytes(page).find("<th scope=\"row\">Alpha wins</th><td>" + std::to_string(wins) + "</td><td>" +
                                Chance(wins, 20) + "</td>"),
            std::string::npos);

  const ToolRun alone = with({"--html", "-"});
  ASSERT_EQ(alone.status, kExitOk) << alone.err;
  EXPECT_EQ(alone.out.rfind("<!DOCTYPE html>\n", 0), 0u);
  // "</html>" and its newline are 8 characters, so nothing may follow the page.
  EXPECT_EQ(alone.out.substr(alone.out.size() - 8), "</html>\n");
  // The same page as in the file, but for the run's speed.
  EXPECT_EQ(alone.out.substr(0, alone.out.find("Fought in")), html.substr(0, html.find("Fought in")));

  const ToolRun sweep = with({"--sweep", "rounds=1..3", "--html", "-"});
  ASSERT_EQ(sweep.status, kExitOk) << sweep.err;
  EXPECT_NE(sweep.out.find("<h1>Alpha vs Bravo: a sweep of rounds</h1>"), std::string::npos);

  // A page that cannot be written: the table is out, the cause said, status 1.
  const std::string nowhere = (folder.Root() / "nowhere" / "report.html").string();
  const ToolRun failed = with({"--html", nowhere});
  EXPECT_EQ(failed.status, kExitHostData);
  EXPECT_EQ(WithoutSpeed(failed.out), WithoutSpeed(RunTool(run).out));
  EXPECT_EQ(failed.err, "pugnora-odds: --html: " + nowhere + ": No such file or directory\n");
  // The JSON and the page would both need standard output, so the pair is refused as a bad command
  // line.
  ExpectOneErrorLine(with({"--json", "--html", "-"}), kExitOptions,
                     "pugnora-odds: --json does not go with --html - (see --help)");
}

TEST(OddsTool, AClockSeedIsPrintedAndRepeatsTheRun) {
  HostFolder folder;
  const std::vector<std::string> args = {"--card", folder.CardPath(), "--data", folder.DataDir(), "--bouts", "30",
                                         "--json"};
  const ToolRun first = RunTool(args);
  ASSERT_EQ(first.status, kExitOk) << first.err;
  const nlohmann::json firstJson = nlohmann::json::parse(first.out);
  std::vector<std::string> again = args;
  // The seed is read as an unsigned 64-bit integer, because passing it through a double could lose
  // its low digits and the second run would then fight other bouts.
  again.insert(again.end(), {"--seed", std::to_string(firstJson["seed"].get<std::uint64_t>())});
  const ToolRun second = RunTool(again);
  ASSERT_EQ(second.status, kExitOk) << second.err;
  EXPECT_EQ(testing::Counts(nlohmann::json::parse(second.out)), testing::Counts(firstJson));
}

TEST(OddsTool, ProgressBar) {
  EXPECT_EQ(ProgressLine(0, 8, 0), "\r[                                        ] 0% 0/8 bouts");
  // The bar has 40 cells: 3/8 of 40 is 15. The percentage is cut, not rounded, so 37.5 shows as
  // 37. Three bouts in 6 s are 2 s each, which gives 10 s for the 5 left. The leading "\r" lets
  // each line overwrite the one before.
  EXPECT_EQ(ProgressLine(3, 8, 6), "\r[###############                         ] 37% 3/8 bouts, about 10 s left");
  EXPECT_EQ(ProgressLine(8, 8, 16), "\r[########################################] 100% 8/8 bouts");
}

// The time left at the pace so far, rounded up, in the units that read best.
TEST(OddsTool, ProgressBarTimeLeft) {
  // The time left is seconds * (1000 - done) / done. For 10 bouts in 4 s that is 4 * 990 / 10 =
  // 396 s, or 6 min 36 s. Once hours are shown the seconds are dropped: 9990 s is 2 h 46 min 30 s
  // and reads 2 h 46 min. The held value of 10^9 s is 277777 h and 2800 s, hence 46 min.
  const struct {
    std::uint64_t done;
    double seconds;
    const char* left;
  } cases[] = {
      {0, 30, ""},                             // no pace yet
      {999, 0.5, ", about 1 s left"},          // never less than a second
      {500, 29.5, ", about 30 s left"},        // 29.5 s rounded up
      {100, 1, ", about 9 s left"},
      {100, 10, ", about 1 min 30 s left"},
      {10, 4, ", about 6 min 36 s left"},
      {1, 10, ", about 2 h 46 min left"},      // 9990 s
      {1, 1e12, ", about 277777 h 46 min left"},  // held at 10^9 s
  };
  for (const auto& c : cases) {
    const std::string line = ProgressLine(c.done, 1000, c.seconds);
    const std::string bouts = std::to_string(c.done) + "/1000 bouts";
    // Everything after the count of bouts is compared, so an empty string means that no time is
    // shown at all.
    EXPECT_EQ(line.substr(line.find(bouts) + bouts.size()), c.left) << c.done << " in " << c.seconds;
  }
}

// The executable itself: the exit statuses reach the shell, and a card in
// the current folder and ../data are the defaults.
int Shell(const std::string& command) {
  const int status = std::system(command.c_str());
  // system returns a wait status from which the exit code has to be taken. A command ended by a
  // signal has none, and -1 cannot be mistaken for one, as exit codes run from 0 to 255.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(OddsToolBinary, ExitStatusesAndDefaultFolders) {
  HostFolder folder;
  const std::string binary = PUGNORA_ODDS_BINARY;
  const std::string quiet = " >/dev/null 2>&1";
  EXPECT_EQ(Shell(binary + " --nonsense" + quiet), kExitOptions);
  // From the root folder the default ./card.cnf finds no card, which is a fault of the host's
  // files and not of the options.
  EXPECT_EQ(Shell("cd / && " + binary + " --bouts 2" + quiet), kExitHostData);
  // The plugin folder holds the card and has the data folder beside it, so both defaults resolve
  // without --card or --data.
  EXPECT_EQ(Shell("cd '" + folder.Root().string() + "/plugin' && " + binary + " --bouts 2 --json" + quiet), kExitOk);
}

}  // namespace
}  // namespace pugnora::odds
