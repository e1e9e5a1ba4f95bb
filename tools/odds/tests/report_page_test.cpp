/*
 * Checks the HTML that ReportPage writes for a single run and for a sweep. The page is not
 * rendered: the tests look for exact pieces of markup in its text, so a changed attribute order or
 * space fails them as a wrong number would. Between cuts out one table or chart so that a match
 * elsewhere cannot count, and Occurrences counts rows and shapes. Reports start from SampleReport,
 * and the sweep tests turn sweep text into values with ValuesOf and into runs with SampleSweep.
 * Expected chances come from Chance, the other figures are written out.
 */
#include "report_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_fixture.h"
#include "sweep.h"

namespace pugnora::odds {
namespace {

using testing::Between;
using testing::Occurrences;
using testing::SampleReport;

// The paths come back in the command as --card and --data. The last member is the number of shards
// added up, 0 for a run that is no merge.
const PageSource kFolders{"card.cnf", "../data", 0};

TEST(ReportPage, IsWholeAndAsksForNothing) {
  SweepReport sweep;
  sweep.runs = {{"3", SampleReport()}, {"4", SampleReport()}};
  for (const std::string& page : {ReportPage(SampleReport(), kFolders), ReportPage(sweep, kFolders)}) {
    // A search backwards from position 0 can match only at the start, so nothing may stand before
    // the doctype.
    EXPECT_EQ(page.rfind("<!DOCTYPE html>\n", 0), 0u);
    // The policy makes a browser refuse every load; inline styles are the exception because the
    // heat cells carry their shade in a style attribute.
    EXPECT_NE(page.find("content=\"default-src 'none'; style-src 'unsafe-inline'\""), std::string::npos);
    EXPECT_EQ(page.substr(page.size() - 8), "</html>\n");
    // Ways for markup and for CSS to load or link to something. The search covers the whole text,
    // so a label containing one of these would fail too.
    for (const char* request : {"<script", " src=", "href=", "url(", "@import", "<img", "<link"}) {
      EXPECT_EQ(page.find(request), std::string::npos) << request;
    }
    // The one address on the page names the SVG's namespace, never fetched.
    EXPECT_EQ(Occurrences(page, "http"),
              Occurrences(page, "xmlns=\"http://www.w3.org/2000/svg\"") + 1);  // and http-equiv
    EXPECT_NE(page.find("@media print"), std::string::npos);
    EXPECT_NE(page.find("name=\"viewport\""), std::string::npos);
  }
}

// The numbers the page gives are the table's own, from the same counts.
TEST(ReportPage, TheTablesBesideTheChartsHoldTheCounts) {
  Report r = SampleReport();
  // The index is the round. The counts still add up to the 10 bouts, so the shares stay whole.
  r.tally.endRound = {0, 1, 0, 8, 1};  // no bout ended in round 2
  const std::string page = ReportPage(r, kFolders);
  const std::string wins = Between(page, "<table id=\"wins-table\">", "</table>");
  EXPECT_NE(wins.find("<th scope=\"row\">Ace &quot;One&quot; wins</th><td>5</td><td>" + Chance(5, 10) + "</td>"),
            std::string::npos)
      << wins;
  EXPECT_NE(wins.find("<th scope=\"row\">Bo wins</th><td>3</td><td>" + Chance(3, 10) + "</td>"), std::string::npos);
  EXPECT_NE(wins.find("<th scope=\"row\">draw</th><td>2</td><td>" + Chance(2, 10) + "</td>"), std::string::npos);

  const std::string ways = Between(page, "<table id=\"ways-table\">", "</table>");
  // One cell for each fighter. The share is of all 10 bouts, not of the fighter's own wins.
  EXPECT_NE(ways.find("<th scope=\"row\">by knockout</th><td><span class=\"n\">1</span> <small>" + Chance(1, 10) +
                      "</small></td><td><span class=\"n\">0</span> <small>" + Chance(0, 10) + "</small></td>"),
            std::string::npos)
      << ways;

  // Round 2, in which no bout ended, is listed between the others.
  const std::string rounds = Between(page, "<table id=\"end-rounds-table\">", "</table>");
  // Rounds 1 to 4; slot 0, for bouts without a round, is empty here and gets no row.
  EXPECT_EQ(Occurrences(rounds, "<th scope=\"row\">"), 4u);
  EXPECT_NE(rounds.find("<th scope=\"row\">2</th><td>0</td><td>0.0%</td>"), std::string::npos) << rounds;
  EXPECT_NE(rounds.find("<th scope=\"row\">3</th><td>8</td><td>80.0%</td>"), std::string::npos) << rounds;

  const std::string figures = Between(page, "<table id=\"figures-table\">", "</table>");
  // Cards out are divided by injuries, not bouts: 9 cards over 2 injuries.
  EXPECT_NE(figures.find("<span class=\"n\">9</span> <small>4.500 per injury</small>"), std::string::npos) << figures;
  EXPECT_NE(figures.find("<span class=\"n\">120</span> <small>12.000 per bout</small>"), std::string::npos);
  // Taken from roundsFought, 24 over 10 bouts; adding up the end rounds set above would give 29.
  EXPECT_NE(figures.find("<span class=\"n\">24</span> <small>2.400 per bout</small>"), std::string::npos);
  // The charts draw the same: a column for each round, a bar for each result.
  EXPECT_EQ(Occurrences(Between(page, "<svg class=\"chart\"", "</svg>"), "<rect"), 3u);
  // Found by its title's id, since searching for the svg tag would give the first chart again. The
  // fourth column is that of round 2, with no height to show but still in its place.
  EXPECT_EQ(Occurrences(Between(page, "id=\"end-rounds-chart-title\"", "</svg>"), "<rect"), 4u);
  EXPECT_NE(page.find("<title id=\"wins-chart-title\">Who wins</title>"), std::string::npos);
}

// Names hold the card's bytes: markup is text, and control bytes are the
// glyphs the plugin's screen shows for them.
TEST(ReportPage, NamesFromTheCardAreShownSafely) {
  Report r = SampleReport();
  // The bytes 1B, 07 and E9 are an arrow, a bullet and a capital theta in code page 437; read as
  // Latin-1, the last would wrongly be an accented e.
  r.names = {"<script>alert(1)</script>", "\x1b[31mRed\x07 & \xe9"};
  SweepReport sweep;
  sweep.runs = {{"1", r}};
  for (const std::string& page : {ReportPage(r, kFolders), ReportPage(sweep, kFolders)}) {
    EXPECT_EQ(page.find("<script"), std::string::npos);
    EXPECT_EQ(page.find('\x1b'), std::string::npos);
    EXPECT_EQ(page.find('\x07'), std::string::npos);
    EXPECT_NE(page.find("<title>&lt;script&gt;alert(1)&lt;/script&gt; vs \u2190[31mRed\u2022 &amp; \u0398"),
              std::string::npos);
    EXPECT_NE(page.find("<h1>&lt;script&gt;alert(1)&lt;/script&gt; vs "), std::string::npos);
    // In words, the names as the table shows them: no second decoding.
    EXPECT_NE(page.find("<p class=\"settings\">&lt;script&gt;alert(1)&lt;/script&gt; vs \u2190[31mRed\u2022 &amp; "
                        "\u0398, overtime declined<br>"),
              std::string::npos);
  }
}

// Between keeps its start text, so the 6 characters of the code tag are cut off. On a page without
// a command substr throws std::out_of_range, which fails the test. The command stays HTML-escaped.
std::string CommandOn(const std::string& page) { return Between(page, "<code>pugnora-odds", "</code>").substr(6); }

TEST(ReportPage, TheCommandFightsTheRunAgain) {
  Report whatIf = SampleReport();
  whatIf.firstBout = 11;
  whatIf.acceptOvertime = true;
  whatIf.settings.rounds = 5;
  whatIf.settings.minutes = 1.5;
  whatIf.settings.savedByBell = true;
  // These marks decide which settings become options: the knockdown limit is left unmarked and is
  // missing from the expected command.
  whatIf.settings.whatIf[IndexOf(Setting::Rounds)] = true;
  whatIf.settings.whatIf[IndexOf(Setting::Minutes)] = true;
  whatIf.settings.whatIf[IndexOf(Setting::SavedByBell)] = true;
  struct Case {
    const char* what;
    Report report;
    PageSource source;
    // As it stands in the page, with an ampersand escaped for HTML. An apostrophe in a path closes
    // the shell's quotes, follows escaped and opens them again. The thread count is left out,
    // since it does not change the counts.
    std::string command;
  } cases[] = {
      {"a run", SampleReport(), kFolders, "pugnora-odds --card card.cnf --data ../data --seed 42 --bouts 10"},
      {"paths to quote",
       SampleReport(),
       {"my card's.cnf", "a&b", 0},
       "pugnora-odds --card 'my card'\\''s.cnf' --data 'a&amp;b' --seed 42 --bouts 10"},
      {"what-ifs, overtime and a shard", whatIf, kFolders,
       "pugnora-odds --card card.cnf --data ../data --seed 42 --bouts 10 --first-bout 11 --overtime accept "
       "--rounds 5 --minutes 1.5 --saved-by-bell yes"},
      {"a merge", SampleReport(), {"", "", 3}, "pugnora-odds --seed 42 --bouts 10"},
  };
  for (const Case& c : cases) {
    const std::string page = ReportPage(c.report, c.source);
    EXPECT_EQ(CommandOn(page), c.command) << c.what;
    // Compares two truths, so the note must be on the merge's page and absent from the others.
    EXPECT_EQ(page.find("Added up from 3 shards") != std::string::npos, c.source.shards == 3) << c.what;
  }
}

// A sweep of `values` of `setting`, each value's run the sample's.
SweepReport SampleSweep(Setting setting, const std::vector<std::string>& values) {
  SweepReport sweep;
  sweep.setting = setting;
  for (const std::string& value : values) {
    Report r = SampleReport();
    r.tally.endRound = {0, 1, 0, 8, 1};  // no bout ended in round 2
    // Marks the swept setting as a run of a sweep has it. Its number in settings stays the
    // sample's; the page has the value from the text beside the run.
    r.settings.whatIf[IndexOf(setting)] = true;
    sweep.runs.push_back({value, r});
  }
  return sweep;
}

std::vector<std::string> ValuesOf(const std::string& text) {
  Sweep sweep;
  // ReadSweep returns the failure as text, empty when the sweep was read.
  EXPECT_EQ(ReadSweep(text, sweep), "") << text;
  return sweep.Values();
}

TEST(SweepPage, EachFigureALineWithAPointForEachValue) {
  struct Case {
    Setting setting;
    // Both the text read into values and the end of the expected command. The page is given just
    // the setting and the values, so it must rebuild the range from them: 0, 2, 4, 6 becomes
    // 0..6:2, a step of 1 is not written, and a single 3 becomes 3..3.
    const char* sweep;
  } cases[] = {
      {Setting::Rounds, "rounds=1..12"},
      {Setting::Rounds, "rounds=3..3"},
      {Setting::Rounds, "rounds=1..100"},
      {Setting::Minutes, "minutes=0.5..3:0.25"},
      {Setting::KnockdownLimit, "knockdown-limit=0..6:2"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> values = ValuesOf(c.sweep);
    const std::string page = ReportPage(SampleSweep(c.setting, values), kFolders);
    EXPECT_EQ(Occurrences(page, "<svg class=\"chart\""), 6u) << c.sweep;
    // The class is left unclosed in the search so that further class names may follow it.
    EXPECT_EQ(Occurrences(page, "<g class=\"series"), 6u) << c.sweep;
    // No point is thinned out or dropped: 12 values give 72 circles, 100 give 600, and a single
    // value still gives 6.
    EXPECT_EQ(Occurrences(page, "<circle"), 6 * values.size()) << c.sweep;
    // The table of rows below, and the round bouts ended in for each value.
    EXPECT_EQ(Occurrences(Between(page, "<table id=\"sweep-table\">", "</table>"), "<tr><th scope=\"row\">"),
              values.size());
    EXPECT_EQ(Occurrences(Between(page, "<table id=\"sweep-end-rounds-table\">", "</table>"), "<tr><th scope=\"row\">"),
              values.size());
    // The swept setting is the sweep's, never a what-if beside it.
    EXPECT_EQ(CommandOn(page),
              std::string("pugnora-odds --card card.cnf --data ../data --seed 42 --bouts 10 --sweep ") + c.sweep);
  }
}

TEST(SweepPage, TheRowsAreTheSweepTablesFigures) {
  const std::string page = ReportPage(SampleSweep(Setting::Minutes, {"0.5", "0.75"}), kFolders);
  const std::string rows = Between(page, "<table id=\"sweep-table\">", "</table>");
  // The whole row is matched, which fixes the order of its cells: five chances, then the mean of
  // rounds fought, 24 over 10.
  EXPECT_NE(
      rows.find("<tr><th scope=\"row\">0.75</th><td>" + Chance(5, 10) + "</td><td>" + Chance(3, 10) + "</td><td>" +
                Chance(2, 10) + "</td><td>" + Chance(1, 10) + "</td><td>" + Chance(1, 10) + "</td><td>2.400</td></tr>"),
      std::string::npos)
      << rows;
  // Rounds 1 to 4 across, blank where no bout ended.
  const std::string ends = Between(page, "<table id=\"sweep-end-rounds-table\">", "</table>");
  // The shade grows with the share, 0.17 for 10.0% and 0.82 for 80.0%, where the cell is also
  // marked dark. Round 2 is an empty cell without a shade, unlike the 0.0% in a single run's
  // table.
  EXPECT_NE(ends.find("<tr><th scope=\"row\">0.5</th><td class=\"heat\" style=\"--a:0.17\">10.0%</td><td></td>"
                      "<td class=\"heat dark\" style=\"--a:0.82\">80.0%</td><td class=\"heat\" style=\"--a:0.17\">"
                      "10.0%</td></tr>"),
            std::string::npos)
      << ends;
  // Each point says its value and its figure.
  EXPECT_NE(page.find("<title>minutes 0.75: " + Chance(5, 10) + "</title>"), std::string::npos);
  // The mean of rounds is a plain number, without the percentage of the other points.
  EXPECT_NE(page.find("<title>minutes 0.5: 2.400</title>"), std::string::npos);
}

}  // namespace
}  // namespace pugnora::odds
