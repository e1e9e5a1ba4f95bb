/*
 * Builds the HTML page of a run or of a sweep as one string, with the style sheet and the SVG
 * charts inside it. A ReportPage overload makes the names printable, writes the heading and the
 * command that repeats the run, then joins sections that each pair a chart with a table or stand
 * alone. The figures come from the functions of report.h, so the page and the terminal table
 * agree. Text stays plain until the helper that writes it into HTML escapes it, while arguments
 * called `body` or `rows` are finished HTML.
 */
#include "report_page.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <functional>
#include <optional>

#include "chart.h"
#include "page/page_html.h"
#include "sweep.h"
#include "util/shown_text.h"

namespace pugnora::odds {

namespace {

// The k- classes set the colour --c, which bars, lines, bands and legend swatches read; their
// endings are the `kind` words used further down. A new kind needs its class here, or its shapes
// get no colour. The heat cells take their strength from --a, which EndRoundsTable sets on each
// cell.
constexpr std::string_view kStyle = R"css(
:root { color-scheme: light; }
body { margin: 0; background: #fff; color: #1d1d1d; font-family: "DejaVu Sans", system-ui, sans-serif; line-height: 1.45; }
main { max-width: 1180px; margin: 0 auto; padding: 0.6rem 0.9rem 2rem; }
h1 { font-size: 1.45rem; margin: 0.4rem 0 0.3rem; }
@media (max-width: 500px) { h1 { font-size: 1.2rem; } }
h2 { font-size: 1.1rem; margin: 0 0 0.4rem; }
.about { margin: 0 0 1.2rem; }
.about p { margin: 0.25rem 0; }
.settings { font-size: 1.05rem; }
code { font-family: "DejaVu Sans Mono", monospace; font-size: 0.88em; background: #f2f2f2; padding: 0.05em 0.3em;
  overflow-wrap: anywhere; }
.note { color: #555; font-size: 0.9rem; }
.charts { display: grid; gap: 1.6rem 2.4rem; grid-template-columns: repeat(auto-fit, minmax(min(100%, 460px), 1fr)); }
.charts.lines { grid-template-columns: repeat(auto-fit, minmax(min(100%, 330px), 1fr)); }
.charts > section { min-width: 0; }
.wide { margin-top: 1.8rem; }
svg.chart { display: block; width: 100%; max-width: 500px; height: auto; margin: 0 0 0.5rem; }
svg.chart text { font-size: 12px; fill: #1d1d1d; }
svg.chart .tick, svg.chart .across { fill: #555; font-size: 11px; }
svg.chart .grid { stroke: #e2e2e2; }
svg.chart .axis { stroke: #888; }
svg.chart .interval { stroke: #1d1d1d; stroke-width: 1.4; fill: none; }
svg.chart rect, svg.chart .point { fill: var(--c); }
svg.chart .band { fill: var(--c); opacity: 0.2; }
svg.chart .line { fill: none; stroke: var(--c); stroke-width: 2; }
.k-f1 { --c: #c0392b; } .k-f2 { --c: #1f5fa8; } .k-draw { --c: #7a7a7a; }
.k-points { --c: #2a9d8f; } .k-ko { --c: #d1495b; } .k-tko { --c: #edae49; }
.k-column { --c: #3d6b9e; } .k-rounds { --c: #6a4c93; }
.legend { list-style: none; display: flex; flex-wrap: wrap; gap: 0.2rem 1.2rem; padding: 0; margin: 0 0 0.5rem; }
.swatch { display: inline-block; width: 0.85em; height: 0.85em; margin-right: 0.35em; background: var(--c);
  vertical-align: -0.05em; }
.scroll { overflow-x: auto; }
table { border-collapse: collapse; font-variant-numeric: tabular-nums; }
caption { text-align: left; color: #555; font-size: 0.9rem; padding: 0 0 0.2rem; }
th, td { padding: 0.2rem 0.55rem; border-bottom: 1px solid #e4e4e4; text-align: right; }
td { white-space: nowrap; }
td small { display: block; color: #555; font-size: 0.85em; }
#sweep-end-rounds-table td { min-width: 3.2em; }
th { font-weight: 600; }
th[scope="row"], thead th:first-child { text-align: left; }
td.heat { background: rgba(61, 107, 158, var(--a)); }
td.heat.dark { color: #fff; }
@media print {
  body { font-size: 10pt; }
  main { max-width: none; padding: 0; }
  .charts > section, table, svg.chart { break-inside: avoid; }
  * { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
  .scroll { overflow: visible; }
  code { background: none; padding: 0; }
}
)css";

// The card's bytes as the page shows them: as the plugin's screen shows
// them, in UTF-8; charts and HTML escape them where they are written.
std::string Shown(const std::string& bytes) { return ShownText(bytes, true); }

// A share in percent, as the table writes it: "48.2%".
std::string PercentText(double share) { return Format("%.1f%%", 100 * share); }

// The figures a chart of chances draws for `k` of `n`: the chance and its
// interval, in percent.
struct ChanceFigures {
  double chance = 0;
  double low = 0;
  double high = 0;
};
// Scaled to percent to match the axes: 50 of 100 gives 50 with an interval from about 40.4 to
// 59.6.
ChanceFigures FiguresOf(std::uint64_t k, std::uint64_t n) {
  const Interval i = WilsonInterval(k, n);
  return {100 * Share(k, n), 100 * i.low, 100 * i.high};
}

// Takes plain text and escapes it. Markup passed in would show up as literal tags.
std::string Cell(const std::string& text) { return "<td>" + HtmlEscaped(text) + "</td>"; }
// The scope attribute tells a screen reader that this cell names its row.
std::string RowHead(const std::string& text) { return "<th scope=\"row\">" + HtmlEscaped(text) + "</th>"; }
std::string ColumnHead(const std::string& text) { return "<th scope=\"col\">" + HtmlEscaped(text) + "</th>"; }

// A count and, smaller beside it, what it comes to.
std::string Counted(std::uint64_t count, const std::string& figure) {
  return "<span class=\"n\">" + std::to_string(count) + "</span> <small>" + HtmlEscaped(figure) + "</small>";
}
// Writes its own cell instead of using Cell, which would escape the span that Counted returns.
std::string CountCell(std::uint64_t count, const std::string& figure) {
  return "<td>" + Counted(count, figure) + "</td>";
}

// A table in a box that scrolls sideways on a screen too narrow for it.
std::string Table(const std::string& id, const std::string& caption, const std::vector<std::string>& heads,
                  const std::string& rows) {
  // The caption and the heads are escaped here, but `rows` must already be HTML and `id` goes in
  // as it is, so pass a fixed plain word.
  std::string html = "<div class=\"scroll\">\n<table id=\"" + id + "\">\n";
  if (!caption.empty()) html += "<caption>" + HtmlEscaped(caption) + "</caption>\n";
  html += "<thead><tr>";
  for (const std::string& head : heads) html += ColumnHead(head);
  return html + "</tr></thead>\n<tbody>\n" + rows + "</tbody>\n</table>\n</div>\n";
}

// The heading is plain text and gets escaped; `body` is inserted unchanged.
std::string Section(const std::string& id, const std::string& heading, const std::string& body) {
  return "<section id=\"" + id + "\">\n<h2>" + HtmlEscaped(heading) + "</h2>\n" + body + "</section>\n";
}

// ---- the words ----

// A word of a command line as a POSIX shell reads it back.
std::string ShellWord(const std::string& word) {
  // Words made up of these characters need no quotes. Anything else, such as a space, a quote or a
  // byte beyond ASCII, has the word quoted.
  constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_./:=,+@%-";
  // An empty word must be quoted as '', or the shell would drop it and take the next word as the
  // option's value.
  if (!word.empty() && word.find_first_not_of(kPlain) == std::string::npos) return word;
  std::string quoted = "'";
  // Nothing can be escaped inside single quotes, so a quote closes them, adds \' and opens them
  // again: it's becomes 'it'\''s'.
  for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// A setting as the what-if option takes it: the shortest number that reads
// back as the same float.
std::string SettingWord(const MatchSettings& s, Setting setting) {
  // Saved by the bell is a yes or no and has to be handled before the numbers. The last branch
  // below stands for the knockdown limit.
  if (setting == Setting::SavedByBell) return s.savedByBell ? "yes" : "no";
  return DescribeNumber(setting == Setting::Minutes  ? s.minutes
                        : setting == Setting::Rounds ? s.rounds
                                                     : s.knockdownLimit);
}

// The command that fights `r`'s bouts again, `sweep` its --sweep text
// (empty for a run): the what-ifs it was fought with, the swept setting
// left to the sweep; for a merge, the one run of all the shards' bouts.
std::string CommandOf(const Report& r, const PageSource& source, const std::string& sweep,
                      std::optional<Setting> swept) {
  // The result is a raw command line, with the card's path bytes as they were given; About makes
  // it printable and escapes it. The number of threads is not part of it.
  std::string command = "pugnora-odds";
  // An empty card name leaves out --data as well, so the two options appear together or not at
  // all.
  if (!source.card.empty()) command += " --card " + ShellWord(source.card) + " --data " + ShellWord(source.data);
  command += " --seed " + std::to_string(r.seed) + " --bouts " + std::to_string(r.tally.bouts);
  // Left out for a run from bout 1, which is also the default of the option.
  if (r.firstBout != 1) command += " --first-bout " + std::to_string(r.firstBout);
  if (r.acceptOvertime) command += " --overtime accept";
  for (const Setting s : kSettingOrder) {
    // Settings that came from the card are not repeated, since the card supplies them again. The
    // swept one is skipped because --sweep gives its values; for a plain run `swept` is empty and
    // equals no setting.
    if (r.settings.whatIf[IndexOf(s)] && s != swept) command += " " + OptionOf(s) + " " + SettingWord(r.settings, s);
  }
  if (!sweep.empty()) command += " --sweep " + sweep;
  return command;
}

// The run in words: the table's heading (its names shown already), and how
// to fight it again.
std::string About(const std::string& heading, const Report& r, const PageSource& source, const std::string& command) {
  std::string html = "<section class=\"about\">\n<p class=\"settings\">";
  std::size_t start = 0;
  // Takes one line per newline and drops whatever follows the last, so it relies on each line of
  // the heading ending in one. "A vs B\ncard: 3 rounds\n" gives two lines with one break between
  // them.
  for (std::size_t end; (end = heading.find('\n', start)) != std::string::npos; start = end + 1) {
    // `start` is 0 only on the first line, which is how the break is put between lines and not
    // before them.
    html += (start == 0 ? "" : "<br>\n") + HtmlEscaped(heading.substr(start, end - start));
  }
  html += "</p>\n";
  // A shard count above 0 marks a merged report. Its command stands for one run over the combined
  // bouts, so the match digest is shown to tell which card and data it needs.
  if (source.shards > 0) {
    html += "<p>Added up from " + std::to_string(source.shards) + " shard" + (source.shards == 1 ? "" : "s") +
            " with <code>--merge</code>. The same counts come from one run on their card and data (match " +
            HtmlEscaped(r.match) + "):</p>\n";
  } else {
    html += "<p>The same counts come again, in the same folder, from:</p>\n";
  }
  // Two steps in this order: Shown makes the command's raw bytes printable as UTF-8, then the
  // escaping protects the characters that mean something in HTML.
  html += "<p><code>" + HtmlEscaped(Shown(command)) + "</code></p>\n";
  html +=
      "<p class=\"note\">Chances are given with their 95% (Wilson) interval. With <code>--json</code> the same "
      "command prints the counts, with <code>--html PAGE</code> this page.</p>\n</section>\n";
  return html;
}

// ---- a run ----

std::string WinsSection(const Report& r, const std::array<std::string, 2>& names) {
  // One list of outcomes feeds the bars, the description in words and the table rows, so the three
  // cannot disagree.
  const Tally& t = r.tally;
  const std::uint64_t n = t.bouts;
  struct Outcome {
    std::string label;
    std::uint64_t count;
    const char* kind;
  };
  // The last field picks the colour class, so a fighter keeps the same colour here and in a
  // sweep's charts.
  const std::array<Outcome, 3> outcomes = {{{names[0] + " wins", t.fighter[0].wins, "f1"},
                                            {names[1] + " wins", t.fighter[1].wins, "f2"},
                                            {"draw", t.draws, "draw"}}};
  std::vector<IntervalBar> bars;
  std::string description;
  std::string rows;
  for (const Outcome& o : outcomes) {
    const ChanceFigures f = FiguresOf(o.count, n);
    bars.push_back({o.label, Chance(o.count, n), f.chance, f.low, f.high, o.kind});
    // The description repeats the figures as text for readers who cannot see the chart.
    description += (description.empty() ? "" : "; ") + o.label + " " + Chance(o.count, n);
    rows +=
        "<tr>" + RowHead(o.label) + "<td>" + std::to_string(o.count) + "</td>" + Cell(Chance(o.count, n)) + "</tr>\n";
  }
  const ChartText text{"wins-chart", "Who wins", "The chance of each result, with its 95% interval: " + description};
  // The axis is asked to cover 0 to 100 whatever the results, so that the bars of different pages
  // can be compared by eye.
  std::string body = IntervalBarsSvg(text, bars, ChanceAxis(0, 100), "%") + "\n";
  body += Table("wins-table", "of " + std::to_string(n) + " bouts", {"", "bouts", "chance (95% interval)"}, rows);
  return Section("wins", "Who wins", body);
}

// The ways of winning, in the order of the JSON's keys.
struct Way {
  const char* label;
  const char* kind;
  // A pointer to member, read as `f.*way.count`. It lets one list drive the segments, the legend
  // and the table rows.
  std::uint64_t FighterTally::*count;
};
constexpr std::array<Way, 3> kWays = {{{"by points", "points", &FighterTally::byPoints},
                                       {"by knockout", "ko", &FighterTally::byKnockout},
                                       {"by technical knockout", "tko", &FighterTally::byTechnicalKnockout}}};

// Uses the same kinds as the segments in WaysSection, so a swatch has the colour of the parts it
// explains.
std::string Legend() {
  std::string html = "<ul class=\"legend\">";
  for (const Way& way : kWays) {
    html += "<li><span class=\"swatch k-" + std::string(way.kind) + "\"></span>" + way.label + "</li>";
  }
  return html + "</ul>\n";
}

// Draws one stacked bar per fighter, then a table with a row per way and a closing row of total
// wins.
std::string WaysSection(const Report& r, const std::array<std::string, 2>& names) {
  const Tally& t = r.tally;
  const std::uint64_t n = t.bouts;
  std::vector<StackedBar> bars;
  std::string description;
  double most = 0;
  for (std::size_t i = 0; i < 2; ++i) {
    const FighterTally& f = t.fighter[i];
    StackedBar bar{names[i], Chance(f.wins, n) + " of bouts", {}};
    description += (i == 0 ? "" : "; ") + names[i] + " wins";
    for (const Way& way : kWays) {
      const std::string words = names[i] + " " + way.label + ": " + Chance(f.*way.count, n);
      // Each segment is a chance of all bouts, not of the fighter's wins: 20 knockouts in 100
      // bouts take 20 points even if the fighter won only 40.
      bar.segments.push_back({FiguresOf(f.*way.count, n).chance, way.kind, words});
      description += std::string(" ") + way.label + " " + Chance(f.*way.count, n) + ",";
    }
    // Each way above ends in a comma; this takes off the last one, so that "; " can follow before
    // the second fighter.
    description.pop_back();
    // The axis need reach only the larger of the two win chances, which makes short bars easier to
    // read than a full 0 to 100.
    most = std::max(most, FiguresOf(f.wins, n).chance);
    bars.push_back(std::move(bar));
  }
  const ChartText text{
      "ways-chart", "Ways of winning",
      "Each fighter's wins by points, knockout and technical knockout, as chances of all bouts: " + description};
  std::string body = StackedBarsSvg(text, bars, ChanceAxis(0, most), "%") + "\n" + Legend();
  std::string rows;
  for (const Way& way : kWays) {
    rows += "<tr>" + RowHead(way.label);
    for (const FighterTally& f : t.fighter) rows += CountCell(f.*way.count, Chance(f.*way.count, n));
    rows += "</tr>\n";
  }
  // This row is closed in the call below, where the end tag is added to `rows`.
  rows += "<tr>" + RowHead("all wins");
  for (const FighterTally& f : t.fighter) rows += CountCell(f.wins, Chance(f.wins, n));
  body += Table("ways-table", "", {"", names[0], names[1]}, rows + "</tr>\n");
  return Section("ways", "Ways of winning", body);
}

std::string EndRoundsSection(const Report& r) {
  const Tally& t = r.tally;
  const std::uint64_t n = t.bouts;
  const auto [first, last] = EndRoundSpan(t);
  std::vector<Column> columns;
  std::string description;
  std::string rows;
  double most = 0;
  // A round between the first and the last in which no bout ended keeps its place as a column of
  // 0, so the rounds run on without a gap.
  for (std::size_t round = first; round < last; ++round) {
    const std::uint64_t count = t.endRound[round];
    const double share = Share(count, n);
    // The same words serve the column and the chart's description; 6 of 10 bouts in round 3 read
    // "round 3: 6 bouts, 60.0%".
    const std::string words =
        "round " + std::to_string(round) + ": " + std::to_string(count) + " bouts, " + PercentText(share);
    columns.push_back({std::to_string(round), 100 * share, words});
    description += (description.empty() ? "" : "; ") + words;
    // Kept in percent, like the columns, because it sets the top of the axis.
    most = std::max(most, 100 * share);
    rows += "<tr>" + RowHead(std::to_string(round)) + "<td>" + std::to_string(count) + "</td>" +
            Cell(PercentText(share)) + "</tr>\n";
  }
  const ChartText text{"end-rounds-chart", "The round bouts end in",
                       "The share of bouts that ended in each round: " + description};
  std::string body = ColumnsSvg(text, columns, RoundAxis(0, most, 4, 1, 0, 100), "%", "round") + "\n";
  body += Table("end-rounds-table", "", {"round", "bouts", "share"}, rows);
  return Section("end-rounds", "The round bouts end in", body);
}

std::string FiguresSection(const Report& r, const std::array<std::string, 2>& names) {
  const Tally& t = r.tally;
  const std::uint64_t n = t.bouts;
  struct Row {
    const char* label;
    // A std::function because each lambda has a type of its own and some capture `n`. It returns a
    // complete cell in HTML, so the loop below adds no tags.
    std::function<std::string(const FighterTally&)> cell;
  };
  const std::array<Row, 4> rows = {{
      {"injured", [n](const FighterTally& f) { return CountCell(f.injured, Chance(f.injured, n)); }},
      {"cards out",
       [](const FighterTally& f) { return CountCell(f.cardsOut, Mean(f.cardsOut, f.injured) + " per injury"); }},
      {"knockdowns scored",
       [n](const FighterTally& f) { return CountCell(f.knockdowns, Mean(f.knockdowns, n) + " per bout"); }},
      {"punches landed",
       [n](const FighterTally& f) { return CountCell(f.punchesLanded, Mean(f.punchesLanded, n) + " per bout"); }},
  }};
  std::string body;
  for (const Row& row : rows) {
    body += "<tr>" + RowHead(row.label) + row.cell(t.fighter[0]) + row.cell(t.fighter[1]) + "</tr>\n";
  }
  // Overtime and rounds belong to the bout and not to a fighter, so one cell spans both columns.
  // Counted is used directly because CountCell would write a cell without the colspan.
  body += "<tr>" + RowHead("overtime round fought") + "<td colspan=\"2\">" +
          Counted(t.overtimes, Chance(t.overtimes, n)) + "</td></tr>\n";
  body += "<tr>" + RowHead("rounds fought") + "<td colspan=\"2\">" +
          Counted(t.roundsFought, Mean(t.roundsFought, n) + " per bout") + "</td></tr>\n";
  // Up to here `body` held only the table rows; from now on it is the section's content.
  body = Table("figures-table", "of " + std::to_string(n) + " bouts", {"", names[0], names[1]}, body);
  body += "<p class=\"note\">Fought in " + Format("%.2f", r.seconds) + " s, " + Format("%.0f", BoutsPerSecond(r)) +
          " bouts per second.</p>\n";
  return Section("figures", "Injuries, knockdowns and punches", body);
}

// Escapes the title for the h1, while `body` must be finished HTML.
std::string PageOf(const std::string& title, const std::string& body) {
  return PageHead(title, kStyle, false) + "<body>\n<main>\n<h1>" + HtmlEscaped(title) + "</h1>\n" + body +
         "</main>\n</body>\n</html>\n";
}

// The names come back as printable text, not as HTML; whoever writes them into the page still has
// to escape them.
std::array<std::string, 2> ShownNames(const Report& r) { return {Shown(r.names[0]), Shown(r.names[1])}; }

// ---- a sweep ----

// The swept setting's name along the charts' bottom.
std::string Across(Setting s) {
  // Any setting other than minutes and the knockdown limit is labelled "rounds", so a further kind
  // of sweep needs its own case.
  switch (s) {
    case Setting::Minutes:
      return "minutes a round";
    case Setting::KnockdownLimit:
      return "knockdown limit (0: none)";
    default:
      return "rounds";
  }
}

// Gives the value's place along the axis: "1.5" becomes 1.5, and text that does not start with a
// number becomes 0.
double ValueOf(const std::string& value) {
  double v = 0;
  std::from_chars(value.data(), value.data() + value.size(), v);
  return v;
}

// One figure of every run of a sweep as a line: a count of the run's bouts
// as chances with their band, or a mean without one.
struct SweepFigure {
  std::string id;  // of its section; the chart's is this and "-chart"
  // Serves as the section's title, the chart's title and the name of the line.
  std::string heading;
  const char* kind;
  // Returns a raw count; SweepChart divides it by the run's own bouts, so runs of different length
  // still compare.
  std::function<std::uint64_t(const Tally&)> count;
  bool mean = false;  // the count per bout, not a chance
};

// Makes one point per run, finds the range the points cover, and only then builds the axes, which
// need that range.
std::string SweepChart(const SweepReport& s, const SweepFigure& figure) {
  const std::string name = SweepOptionName(s.setting);
  Line line{figure.heading, figure.kind, !figure.mean, {}};
  // The two limits start crossed, at the far ends of the percent scale, so that the first chance
  // replaces both.
  double low = 100;
  double high = 0;
  std::string description;
  for (const SweepRun& run : s.runs) {
    const Tally& t = run.report.tally;
    const std::uint64_t k = figure.count(t);
    LinePoint point;
    point.x = ValueOf(run.value);
    std::string said;
    if (figure.mean) {
      // A mean has no interval here. With all three set to one value, the range below is that of
      // the means themselves.
      point.y = point.low = point.high = Share(k, t.bouts);
      said = Mean(k, t.bouts);
    } else {
      const ChanceFigures f = FiguresOf(k, t.bouts);
      point.y = f.chance;
      point.low = f.low;
      point.high = f.high;
      said = Chance(k, t.bouts);
    }
    // The range takes in the ends of the interval, not just the chance, so that the shaded band
    // fits: 50 of 100 counts as 40.4 to 59.6.
    low = std::min(low, point.low);
    high = std::max(high, point.high);
    point.title = name + " " + run.value + ": " + said;
    description += (description.empty() ? "" : "; ") + run.value + ": " + said;
    line.points.push_back(std::move(point));
  }
  // Without a run the limits would still be crossed, 100 to 0, which is no range to build an axis
  // from.
  if (s.runs.empty()) low = high = 0;
  // The ends are read from the first and the last point, so this depends on the runs being in the
  // order of their values.
  const Axis x =
      InnerAxis(line.points.empty() ? 0 : line.points.front().x, line.points.empty() ? 0 : line.points.back().x, 6);
  const Axis y = figure.mean ? RoundAxis(low, high, 5, 0.5, 0) : ChanceAxis(low, high);
  const ChartText text{
      figure.id + "-chart", figure.heading,
      figure.heading + (figure.mean ? "" : " with its 95% interval") + ", by " + name + ": " + description};
  // Chances carry a percent sign; a mean is a bare number.
  return Section(figure.id, figure.heading,
                 LineChartSvg(text, {line}, x, y, figure.mean ? "" : "%", Across(s.setting)) + "\n");
}

// Every chance has its interval here, draws and knockouts too, where the terminal's sweep table
// shows those as bare shares.
std::string SweepTable(const SweepReport& s, const std::array<std::string, 2>& names) {
  std::string rows;
  for (const SweepRun& run : s.runs) {
    const Tally& t = run.report.tally;
    const std::uint64_t n = t.bouts;
    rows += "<tr>" + RowHead(run.value) + Cell(Chance(t.fighter[0].wins, n)) + Cell(Chance(t.fighter[1].wins, n)) +
            Cell(Chance(t.draws, n)) + Cell(Chance(Knockouts(t), n)) + Cell(Chance(TechnicalKnockouts(t), n)) +
            Cell(Mean(t.roundsFought, n)) + "</tr>\n";
  }
  return Table("sweep-table", "",
               {SweepOptionName(s.setting), names[0] + " wins", names[1] + " wins", "draw", "knockout",
                "technical knockout", "rounds per bout"},
               rows);
}

// The rounds bouts ended in, one row a value, each cell shaded by its share.
std::string EndRoundsTable(const SweepReport& s) {
  // The columns must cover the rounds of all runs: spans {1, 4} and {1, 6} give columns 1 to 5.
  // The start values are crossed, so if no run has ended bouts the loops below make no round
  // columns.
  std::size_t first = SIZE_MAX;
  std::size_t last = 0;
  for (const SweepRun& run : s.runs) {
    const auto [from, to] = EndRoundSpan(run.report.tally);
    // EndRoundSpan gives {1, 0} or {1, 1} when it finds no ended bouts, and such a run must not
    // widen the range.
    if (from < to) {
      first = std::min(first, from);
      last = std::max(last, to);
    }
  }
  std::vector<std::string> heads = {SweepOptionName(s.setting)};
  for (std::size_t round = first; round < last; ++round) heads.push_back(std::to_string(round));
  std::string rows;
  for (const SweepRun& run : s.runs) {
    const Tally& t = run.report.tally;
    rows += "<tr>" + RowHead(run.value);
    for (std::size_t round = first; round < last; ++round) {
      // The runs' endRound lists may differ in length, and the columns come from the longest span,
      // so a round past this run's end counts as 0.
      const std::uint64_t count = round < t.endRound.size() ? t.endRound[round] : 0;
      // The tint runs from 0.08 to 1, which keeps even a rare round visible: a share of 0.5 gives
      // 0.08 + 0.46 = 0.54. Above 0.55 the background is dark enough to need white text.
      const double share = Share(count, t.bouts);
      // A blank where no bout ended; the darker the more did.
      rows += count == 0
                  ? "<td></td>"
                  : "<td class=\"heat" + std::string(share > 0.55 ? " dark" : "") +
                        "\" style=\"--a:" + Format("%.2f", 0.08 + 0.92 * share) + "\">" + PercentText(share) + "</td>";
    }
    rows += "</tr>\n";
  }
  // The style sheet names this id to give the cells a minimum width; rename both together.
  return Table("sweep-end-rounds-table", "", heads, rows);
}

}  // namespace

// The heading is asked for in UTF-8 so that its names match those in the sections.
std::string ReportPage(const Report& r, const PageSource& source) {
  const std::array<std::string, 2> names = ShownNames(r);
  std::string body = About(TableHeading(r, true), r, source, CommandOf(r, source, "", std::nullopt));
  body += "<div class=\"charts\">\n" + WinsSection(r, names) + WaysSection(r, names) + EndRoundsSection(r) +
          FiguresSection(r, names) + "</div>\n";
  return PageOf(names[0] + " vs " + names[1] + ": the odds over " + std::to_string(r.tally.bouts) + " bouts", body);
}

std::string ReportPage(const SweepReport& s, const PageSource& source) {
  // Stands in for the first run of an empty sweep. It is static, so the reference below stays
  // valid, and the page then shows empty names and no points instead of reading past the end.
  static const Report kNone;
  const Report& first = s.runs.empty() ? kNone : s.runs.front().report;
  const std::array<std::string, 2> names = ShownNames(first);
  std::vector<std::string> values;
  // The values are passed on as the text they were given in, so the command repeats them without a
  // round trip through a number.
  for (const SweepRun& run : s.runs) values.push_back(run.value);
  const std::string sweep = SweepText(s.setting, values);
  // The first run supplies the seed, the bouts and the other settings. Its bouts are those of one
  // value, not of the whole sweep, which is also how the heading counts them.
  std::string body = About(SweepTableHeading(s, true), first, source, CommandOf(first, source, sweep, s.setting));
  // The first five are counts shown as chances with a band. The last sets `mean`, as rounds per
  // bout is no share and may exceed 1.
  const std::array<SweepFigure, 6> figures = {{
      {"f1-wins", names[0] + " wins", "f1", [](const Tally& t) { return t.fighter[0].wins; }},
      {"f2-wins", names[1] + " wins", "f2", [](const Tally& t) { return t.fighter[1].wins; }},
      {"draws", "Draw", "draw", [](const Tally& t) { return t.draws; }},
      {"knockouts", "Knockout, by either fighter", "ko", Knockouts},
      {"technical-knockouts", "Technical knockout, by either fighter", "tko", TechnicalKnockouts},
      {"rounds", "Rounds fought per bout", "rounds", [](const Tally& t) { return t.roundsFought; }, true},
  }};
  body += "<div class=\"charts lines\">\n";
  // Each figure goes through all the runs by itself and gets a vertical axis of its own, so
  // heights in different charts are not on one scale.
  for (const SweepFigure& figure : figures) body += SweepChart(s, figure);
  body += "</div>\n";
  body += "<section class=\"wide\" id=\"rows\">\n<h2>Each value</h2>\n" + SweepTable(s, names) + "</section>\n";
  // This heading is written by hand and not through Section, because the section needs the class
  // "wide"; the option's name is therefore escaped here.
  body += "<section class=\"wide\" id=\"sweep-end-rounds\">\n<h2>The round bouts end in, by " +
          HtmlEscaped(SweepOptionName(s.setting)) + "</h2>\n" + EndRoundsTable(s) + "</section>\n";
  return PageOf(names[0] + " vs " + names[1] + ": a sweep of " + SweepOptionName(s.setting), body);
}

}  // namespace pugnora::odds
