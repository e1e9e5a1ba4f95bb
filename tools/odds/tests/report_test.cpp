#include "report.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <sstream>

#include "report_fixture.h"

namespace pugnora::odds {
namespace {

using testing::SampleReport;

TEST(WilsonInterval, KnownValues) {
  // 50 of 100: 0.4038 to 0.5962.
  Interval i = WilsonInterval(50, 100);
  EXPECT_NEAR(i.low, 0.4038, 1e-4);
  EXPECT_NEAR(i.high, 0.5962, 1e-4);
  // Never seen in 100: from 0 to 0.0370, not an empty interval at 0.
  i = WilsonInterval(0, 100);
  EXPECT_NEAR(i.low, 0, 1e-12);
  EXPECT_NEAR(i.high, 0.0370, 1e-4);
  i = WilsonInterval(100, 100);
  EXPECT_NEAR(i.low, 0.9630, 1e-4);
  EXPECT_DOUBLE_EQ(i.high, 1);
}

TEST(WriteJson, ExactlyTheCountsAsOneObject) {
  std::ostringstream out;
  WriteJson(out, SampleReport());
  EXPECT_EQ(out.str(),
            "{\"bouts\":10,\"seed\":42,\"seedText\":\"42\",\"threads\":4,\"firstBout\":1,\"lastBout\":10,"
            "\"match\":\"0123456789abcdef0123456789abcdef\",\"overtime\":\"decline\","
            "\"settings\":{\"minutes\":1,\"rounds\":3,\"knockdownLimit\":3,\"savedByBell\":false},"
            "\"fighters\":["
            "{\"name\":\"Ace \\\"One\\\"\",\"wins\":5,\"byPoints\":3,\"byKnockout\":1,"
            "\"byTechnicalKnockout\":1,\"injured\":2,\"cardsOut\":9},"
            "{\"name\":\"Bo\",\"wins\":3,\"byPoints\":3,\"byKnockout\":0,\"byTechnicalKnockout\":0,"
            "\"injured\":4,\"cardsOut\":11}],\"draws\":2,\"overtimes\":1,"
            "\"endRound\":{\"1\":1,\"2\":1,\"3\":7,\"4\":1},\"knockdowns\":[4,2],"
            "\"punchesLanded\":[120,100],\"roundsFought\":24,"
            "\"firstBouts\":{\"fighters\":[{\"byPoints\":2,\"byKnockout\":7,\"byTechnicalKnockout\":4},"
            "{\"byPoints\":1,\"byKnockout\":null,\"byTechnicalKnockout\":null}],\"draw\":3},"
            "\"seconds\":0.5,\"boutsPerSecond\":20.0}\n");
}

// A name's bytes beyond printable ASCII are escaped one by one, each as the
// character of its own number, whatever the card holds.
TEST(WriteJson, NamesKeepEveryByteInAsciiText) {
  struct Case {
    std::string name;
    std::string json;
  } cases[] = {
      {"Ace", R"("Ace")"},
      {"\"The\" Ace\\", R"("\"The\" Ace\\")"},
      {std::string("a\tb\x01") + "\x7f\x81\x82\xff", R"("a\tb\u0001\u007f\u0081\u0082\u00ff")"},
      {std::string("\0\n\x1f", 3), R"("\u0000\n\u001f")"},
  };
  for (const Case& c : cases) {
    Report r = SampleReport();
    r.names[1] = c.name;
    std::ostringstream out;
    WriteJson(out, r);
    EXPECT_NE(out.str().find("{\"name\":" + c.json + ",\"wins\":3,"), std::string::npos) << out.str();
  }
}

TEST(WriteJson, SettingsAreTheShortestNumbersOfTheirFloats) {
  Report r = SampleReport();
  r.settings.minutes = 1.1f;
  r.settings.rounds = std::numeric_limits<float>::infinity();
  r.settings.knockdownLimit = 1e20f;
  r.settings.savedByBell = true;
  std::ostringstream out;
  WriteJson(out, r);
  EXPECT_NE(out.str().find(R"("settings":{"minutes":1.1,"rounds":null,"knockdownLimit":1e+20,"savedByBell":true})"),
            std::string::npos)
      << out.str();
}

TEST(WriteJson, RoundsWithoutAnEndingBetweenOthersAreListedAsZero) {
  Report r = SampleReport();
  r.tally.endRound = {0, 4, 0, 6, 0, 0};
  std::ostringstream out;
  WriteJson(out, r);
  EXPECT_EQ(nlohmann::json::parse(out.str())["endRound"], nlohmann::json({{"1", 4}, {"2", 0}, {"3", 6}}));
}

// A sweep's runs, each on a line of its own after its value.
TEST(WriteSweepJson, OneRunALine) {
  SweepReport sweep;
  sweep.setting = Setting::KnockdownLimit;
  sweep.runs = {{"0", SampleReport()}, {"4", SampleReport()}};
  std::ostringstream run;
  WriteJson(run, SampleReport());
  const std::string members = run.str().substr(1, run.str().size() - 2);  // without "{" and the line end
  std::ostringstream out;
  WriteSweepJson(out, sweep);
  EXPECT_EQ(out.str(), "{\"sweep\":\"knockdownLimit\",\"runs\":[\n"
                       "{\"value\":0," + members + ",\n"
                       "{\"value\":4," + members + "\n"
                       "]}\n");
}

TEST(WriteTable, ShowsChancesWithIntervalsAndTheRoundsBoutsEndIn) {
  std::ostringstream out;
  WriteTable(out, SampleReport());
  const std::string text = out.str();
  for (const char* piece :
       {"Ace \"One\" vs Bo, overtime declined\ncard: 3 rounds, rounds of 1 min, knockdown limit 3, not saved by the bell\n"
        "10 bouts, seed 42, 4 threads\n",
        "50.0% (23.7-76.3)", "draw                      20.0% (5.7-51.0)", "mean cards out per injury 4.500",
        "2.750", "punches landed per bout   12.000", "rounds fought per bout    2.400", "  3                        70.0%  7",
        // The first bout of each ending, none where no bout ended so.
        "\nfirst bout won            Ace \"One\"               Bo\n"
        "  by points               2                       1\n"
        "  by knockout             7                       -\n"
        "  by technical knockout   4                       -\n"
        "first bout drawn          3\n",
        "20 bouts per second (0.50 s)"}) {
    EXPECT_NE(text.find(piece), std::string::npos) << piece << "\n" << text;
  }
}

// A card's name may hold any byte; an escape printed as it is would be a
// command to the terminal. The tables show such bytes as the plugin's screen
// does in a UTF-8 locale, escaped otherwise, and keep their columns.
TEST(WriteTable, NamesOfAnyBytesAreShownSafely) {
  Report r = SampleReport();
  r.names[0] = "\x1b]0;PWNED\x07\x1b[31m";
  struct Case {
    bool utf8;
    std::string shown;
    std::size_t columns;  // the column of a fighter is 24 wide, or 2 more than his name
  } cases[] = {
      {true, "\u2190]0;PWNED\u2022\u2190[31m", 15},
      {false, "\\x1B]0;PWNED\\x07\\x1B[31m", 24},
  };
  for (const Case& c : cases) {
    std::ostringstream out;
    WriteTable(out, r, {80, c.utf8});
    const std::string table = out.str();
    EXPECT_EQ(table.find('\x1b'), std::string::npos) << table;
    EXPECT_EQ(table.find('\x07'), std::string::npos) << table;
    EXPECT_EQ(table.rfind(c.shown + " vs Bo, overtime declined\n", 0), 0u) << table;
    // The second fighter's column starts after the first's name as shown.
    const std::size_t padding = std::max<std::size_t>(24, c.columns + 2) - c.columns;
    EXPECT_NE(table.find("\nfirst bout won            " + c.shown + std::string(padding, ' ') + "Bo\n"),
              std::string::npos)
        << table;

    SweepReport sweep;
    sweep.runs = {{"3", r}};
    std::ostringstream rows;
    WriteSweepTable(rows, sweep, c.utf8);
    EXPECT_EQ(rows.str().find('\x1b'), std::string::npos) << rows.str();
    EXPECT_NE(rows.str().find(c.shown + " wins"), std::string::npos) << rows.str();
  }
}

}  // namespace
}  // namespace pugnora::odds

namespace pugnora::odds {
namespace {

// The bars of the rounds bouts end in and of the ways of winning share one
// scale: the width left beside the widest count.
std::string FullBlocks(int n) {
  std::string blocks;
  for (int i = 0; i < n; ++i) blocks += "\u2588";
  return blocks;
}

TEST(WriteTable, BarsFillTheWidthLeftInBlocksOrHashes) {
  struct Case {
    BarStyle style;
    std::vector<std::string> rows;
  } cases[] = {
      {{60, true},
       {"  3                        70.0%  7  " + FullBlocks(16) + "\u258f\n",
        "\n    by knockout            10.0%  1  " + FullBlocks(2) + "\u258e\n",
        "\n    by knockout             0.0%  0\n", "\nways of winning\n  Ace \"One\"                50.0%  5  "}},
      {{60, false},
       {"  3                        70.0%  7  ################\n", "\n    by knockout            10.0%  1  ##\n",
        "\n    by knockout             0.0%  0\n"}},
      // Too narrow a terminal still gets bars of 10 cells for a share of 1.
      {{20, false}, {"  3                        70.0%  7  #######\n"}},
  };
  for (const Case& c : cases) {
    std::ostringstream out;
    WriteTable(out, SampleReport(), c.style);
    for (const std::string& row : c.rows) {
      EXPECT_NE(out.str().find(row), std::string::npos) << row << "\n" << out.str();
    }
  }
}

}  // namespace
}  // namespace pugnora::odds
