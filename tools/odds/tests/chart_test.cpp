#include "chart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "report_fixture.h"

namespace pugnora::odds {
namespace {

using testing::Occurrences;

std::vector<std::string> Labels(const Axis& axis) {
  std::vector<std::string> labels;
  for (const double tick : axis.Ticks()) labels.push_back(axis.Label(tick));
  return labels;
}

using Strings = std::vector<std::string>;

TEST(Axis, ChancesAreWithinNoughtAndAHundredAndAtLeastTenPointsWide) {
  struct Case {
    const char* what;
    double low;
    double high;
    double axisLow;
    double axisHigh;
    Strings labels;
  } cases[] = {
      {"every result", 0, 100, 0, 100, {"0", "20", "40", "60", "80", "100"}},
      {"a chance of 0% with its interval", 0, 0.037, 0, 10, {"0", "2", "4", "6", "8", "10"}},
      {"a chance of 100% with its interval", 99.963, 100, 90, 100, {"90", "92", "94", "96", "98", "100"}},
      {"nothing at all", 0, 0, 0, 10, {"0", "2", "4", "6", "8", "10"}},
      {"a narrow middle", 48.1, 49.3, 42, 54, {"42", "44", "46", "48", "50", "52", "54"}},
      {"a wide middle", 30.9, 85.2, 20, 100, {"20", "40", "60", "80", "100"}},
  };
  for (const Case& c : cases) {
    const Axis axis = ChanceAxis(c.low, c.high);
    EXPECT_LE(axis.low, c.low) << c.what;
    EXPECT_GE(axis.high, c.high) << c.what;
    EXPECT_GE(axis.low, 0) << c.what;
    EXPECT_LE(axis.high, 100) << c.what;
    EXPECT_GE(axis.high - axis.low, 10 - 1e-9) << c.what;
    EXPECT_DOUBLE_EQ(axis.low, c.axisLow) << c.what;
    EXPECT_DOUBLE_EQ(axis.high, c.axisHigh) << c.what;
    EXPECT_EQ(Labels(axis), c.labels) << c.what;
  }
}

TEST(Axis, RoundAxesTakeInTheirFiguresOnSteps) {
  // Rounds fought per bout that never change: a span of 0.5 about them.
  Axis axis = RoundAxis(3, 3, 5, 0.5, 0);
  EXPECT_EQ(Labels(axis), (Strings{"2.7", "2.8", "2.9", "3.0", "3.1", "3.2", "3.3"}));
  // Near the floor the span moves up rather than below it.
  axis = RoundAxis(0.1, 0.1, 5, 1, 0);
  EXPECT_DOUBLE_EQ(axis.low, 0);
  EXPECT_DOUBLE_EQ(axis.high, 1);
  EXPECT_EQ(Labels(axis).size(), 6u);
  // Columns of shares: from 0 to past the highest.
  axis = RoundAxis(0, 75.9, 4, 1, 0, 100);
  EXPECT_EQ(Labels(axis), (Strings{"0", "20", "40", "60", "80"}));
  // Figures that are no numbers make an axis still.
  axis = RoundAxis(std::nan(""), 1, 5, 1, 0);
  EXPECT_FALSE(Labels(axis).empty());
}

TEST(Axis, ASweepsValuesSpanItsAxisExactly) {
  struct Case {
    const char* what;
    double first;
    double last;
    Strings labels;
  } cases[] = {
      {"rounds 1 to 12", 1, 12, {"2", "4", "6", "8", "10", "12"}},
      {"a hundred values", 1, 100, {"20", "40", "60", "80", "100"}},
      {"fractional minutes", 0.5, 3, {"0.5", "1.0", "1.5", "2.0", "2.5", "3.0"}},
      {"minutes in tenths", 0.1, 0.3, {"0.10", "0.15", "0.20", "0.25", "0.30"}},
      {"one value", 0.75, 0.75, {"0.75"}},
      {"one whole value", 12, 12, {"12"}},
      {"a knockdown limit from none", 0, 6, {"0", "1", "2", "3", "4", "5", "6"}},
  };
  for (const Case& c : cases) {
    const Axis axis = InnerAxis(c.first, c.last, 6);
    EXPECT_DOUBLE_EQ(axis.low, c.first) << c.what;
    EXPECT_DOUBLE_EQ(axis.high, c.last) << c.what;
    EXPECT_EQ(Labels(axis), c.labels) << c.what;
  }
}

TEST(Scale, MapsTheAxisOntoItsPixelsAndKeepsFiguresOnIt) {
  const Scale x{InnerAxis(1, 12, 6), 48, 344};
  EXPECT_DOUBLE_EQ(x(1), 48);
  EXPECT_DOUBLE_EQ(x(12), 344);
  EXPECT_DOUBLE_EQ(x(6.5), 196);
  EXPECT_DOUBLE_EQ(x(40), 344);
  EXPECT_DOUBLE_EQ(x(std::nan("")), 48);
  // Upside down, as an upright axis is drawn.
  const Scale y{ChanceAxis(0, 100), 170, 10};
  EXPECT_DOUBLE_EQ(y(0), 170);
  EXPECT_DOUBLE_EQ(y(100), 10);
  // One value sits in the middle.
  const Scale one{InnerAxis(3, 3, 6), 48, 344};
  EXPECT_DOUBLE_EQ(one(3), 196);
}

LinePoint Point(double x, double y) { return {x, y, y - 2, y + 2, "value " + std::to_string(x)}; }

TEST(LineChart, OnePointForEachValueAndABandThroughTheIntervals) {
  for (const std::size_t values : {std::size_t{1}, std::size_t{2}, std::size_t{12}, std::size_t{100}}) {
    Line line{"Ace wins", "f1", true, {}};
    for (std::size_t v = 1; v <= values; ++v) line.points.push_back(Point(static_cast<double>(v), 40));
    const std::string svg =
        LineChartSvg({"ace", "Ace wins", "by rounds"}, {line}, InnerAxis(1, static_cast<double>(values), 6),
                     ChanceAxis(38, 42), "%", "rounds");
    EXPECT_EQ(Occurrences(svg, "<circle"), values) << values;
    EXPECT_EQ(Occurrences(svg, "<polyline"), values > 1 ? 1u : 0u) << values;
    // Along the highs and back along the lows: one point of the band for
    // each end of each interval.
    if (values > 1) {
      const std::string band = testing::Between(svg, "class=\"band\" d=\"", "Z\"");
      ASSERT_FALSE(band.empty()) << values;
      EXPECT_EQ(Occurrences(band, "L") + 1, 2 * values) << values;
    } else {
      // One value: its interval is an error bar, it has no band to span.
      EXPECT_EQ(Occurrences(svg, "class=\"band\""), 0u);
      EXPECT_EQ(Occurrences(svg, "class=\"interval\""), 1u);
    }
  }
}

TEST(LineChart, PointsLieOnTheirScales) {
  Line line{"draw", "draw", false, {Point(0.5, 0), Point(3, 100)}};
  const std::string svg =
      LineChartSvg({"d", "Draw", ""}, {line}, InnerAxis(0.5, 3, 6), ChanceAxis(0, 100), "%", "minutes");
  // The plot runs from 48 to 344 across and from 170 up to 10.
  EXPECT_NE(svg.find("<circle class=\"point\" cx=\"48.0\" cy=\"170.0\""), std::string::npos) << svg;
  EXPECT_NE(svg.find("<circle class=\"point\" cx=\"344.0\" cy=\"10.0\""), std::string::npos) << svg;
  EXPECT_NE(svg.find("points=\"48.0,170.0 344.0,10.0\""), std::string::npos) << svg;
  EXPECT_EQ(Occurrences(svg, "class=\"band\""), 0u);  // a line without intervals
  EXPECT_NE(svg.find(">100%</text>"), std::string::npos);
  EXPECT_NE(svg.find(">0.5</text>"), std::string::npos);
}

TEST(IntervalBars, ChancesOfNoughtAndAllFillNothingAndTheWholeWidth) {
  const std::vector<IntervalBar> bars = {{"never", "0.0% (0.0-0.4)", 0, 0, 0.4, "f1"},
                                         {"always", "100.0% (99.6-100.0)", 100, 99.6, 100, "f2"}};
  const std::string svg = IntervalBarsSvg({"w", "Who wins", "never and always"}, bars, ChanceAxis(0, 100), "%");
  // The bars run from 14 to 342, the first from 21 down.
  EXPECT_NE(svg.find("x=\"14.0\" y=\"21.0\" width=\"0.0\""), std::string::npos) << svg;
  EXPECT_NE(svg.find("width=\"328.0\""), std::string::npos) << svg;
  EXPECT_EQ(Occurrences(svg, "class=\"interval\""), 2u);
  EXPECT_NE(svg.find("d=\"M14.0 28.0H15.3"), std::string::npos) << svg;
  EXPECT_EQ(Occurrences(svg, "class=\"tick\""), 6u);
}

TEST(StackedBars, SegmentsFollowOneAnother) {
  const std::vector<StackedBar> bars = {
      {"Ace", "50.0%", {{10, "points", "by points"}, {15, "ko", "by knockout"}, {25, "tko", "by tko"}}}};
  const std::string svg = StackedBarsSvg({"ways", "Ways", ""}, bars, ChanceAxis(0, 50), "%");
  // 0 to 50 over 328 pixels from 14: 10, 15 and 25 points.
  EXPECT_NE(svg.find("class=\"k-points\" x=\"14.0\" y=\"21.0\" width=\"65.6\""), std::string::npos) << svg;
  EXPECT_NE(svg.find("class=\"k-ko\" x=\"79.6\" y=\"21.0\" width=\"98.4\""), std::string::npos) << svg;
  EXPECT_NE(svg.find("class=\"k-tko\" x=\"178.0\" y=\"21.0\" width=\"164.0\""), std::string::npos) << svg;
}

TEST(Columns, ManyColumnsAreLabelledEveryFew) {
  std::vector<Column> columns;
  for (int round = 1; round <= 100; ++round) columns.push_back({std::to_string(round), 1, "round"});
  const std::string many = ColumnsSvg({"c", "Rounds", ""}, columns, RoundAxis(0, 1, 4, 1, 0, 100), "%", "round");
  EXPECT_EQ(Occurrences(many, "<rect"), 100u);
  // The labels along the bottom, less the name of what is across.
  const std::size_t labels = Occurrences(many, "text-anchor=\"middle\">") - 1;
  EXPECT_GT(labels, 5u);
  EXPECT_LT(labels, 25u);
  columns.resize(3);
  const std::string few = ColumnsSvg({"c", "Rounds", ""}, columns, RoundAxis(0, 1, 4, 1, 0, 100), "%", "round");
  EXPECT_EQ(Occurrences(few, "text-anchor=\"middle\">") - 1, 3u);
}

// A name a card gives may be any text: it is written as text, never as
// markup, wherever a chart shows it.
TEST(Charts, NamesWithMarkupAreText) {
  const std::string name = "<script>alert(\"x\")</script> & <b>Bo</b>";
  const std::string escaped = "&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt; &amp; &lt;b&gt;Bo&lt;/b&gt;";
  const ChartText text{"id\"x", name, name};
  const std::vector<std::string> svgs = {
      IntervalBarsSvg(text, {{name, name, 1, 0, 2, "f1"}}, ChanceAxis(0, 100), "%"),
      StackedBarsSvg(text, {{name, name, {{1, "ko", name}}}}, ChanceAxis(0, 100), "%"),
      ColumnsSvg(text, {{name, 1, name}}, ChanceAxis(0, 100), "%", name),
      LineChartSvg(text, {{name, "f1\"", true, {{1, 2, 1, 3, name}}}}, InnerAxis(1, 1, 6), ChanceAxis(0, 100), "%",
                   name),
  };
  for (const std::string& svg : svgs) {
    EXPECT_EQ(svg.find("<script"), std::string::npos) << svg;
    EXPECT_EQ(svg.find("<b>"), std::string::npos) << svg;
    EXPECT_EQ(svg.find("id\"x"), std::string::npos) << svg;
    EXPECT_NE(svg.find(escaped), std::string::npos) << svg;
  }
}

// A label longer than its row is cut there, the value below it; the bar's
// title holds it whole.
TEST(Charts, ALabelTooLongForItsRowIsCut) {
  const std::string name = "Maximilian \u00abThe Hammer\u00bb Oberhausen-Wiesenthal of Lower Saxony";
  const std::string svg =
      IntervalBarsSvg({"w", "Who wins", ""},
                      {{name, "50.0% (40.0-60.0)", 50, 40, 60, "f1"}, {"Bo", "50.0% (40.0-60.0)", 50, 40, 60, "f2"}},
                      ChanceAxis(0, 100), "%");
  EXPECT_NE(svg.find(">Maximilian \u00abThe Hammer\u00bb Oberhausen-Wiesentha\u2026</text>"), std::string::npos) << svg;
  EXPECT_NE(svg.find("<title>" + name + ": 50.0% (40.0-60.0)</title>"), std::string::npos);
  // Two lines of text above the first bar, one above the second.
  EXPECT_NE(svg.find("y=\"15.0\" text-anchor=\"start\">Maximilian"), std::string::npos) << svg;
  EXPECT_NE(svg.find("y=\"30.0\" text-anchor=\"end\">50.0%"), std::string::npos) << svg;
  EXPECT_NE(svg.find("<rect class=\"k-f1\" x=\"14.0\" y=\"36.0\""), std::string::npos) << svg;
  EXPECT_NE(svg.find("<rect class=\"k-f2\" x=\"14.0\" y=\"76.0\""), std::string::npos) << svg;
}

// Each chart names itself for a reader that cannot see it.
TEST(Charts, TitleAndDescriptionLabelTheImage) {
  const std::string svg = IntervalBarsSvg({"wins", "Who wins", "Ace 50.0%"}, {}, ChanceAxis(0, 100), "%");
  EXPECT_EQ(svg.rfind("<svg class=\"chart\"", 0), 0u);
  EXPECT_NE(svg.find("role=\"img\" aria-labelledby=\"wins-title wins-desc\""), std::string::npos);
  EXPECT_NE(svg.find("<title id=\"wins-title\">Who wins</title>"), std::string::npos);
  EXPECT_NE(svg.find("<desc id=\"wins-desc\">Ace 50.0%</desc>"), std::string::npos);
  EXPECT_EQ(svg.substr(svg.size() - 6), "</svg>");
}

}  // namespace
}  // namespace pugnora::odds
