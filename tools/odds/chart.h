#pragma once
// Charts as inline SVG text, for a page that must show them without a
// script or a request: axes with ticks on round numbers, bars with their
// intervals, stacked bars, columns, and lines with a band for each point's
// interval. Each chart names itself (<title>, <desc>) and says what it draws
// in words; every text given is UTF-8 and escaped here. Colours are the
// page's: a series, bar or segment names its `kind`, a class of the page's
// style sheet ("k-" and the kind).
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

namespace pugnora::odds {

// The figures an axis spans, from `low` to `high`, with a tick at every
// whole multiple of `step` between them, labelled with `decimals` digits
// after the point.
struct Axis {
  double low = 0;
  double high = 1;
  double step = 1;
  int decimals = 0;

  std::vector<double> Ticks() const;
  std::string Label(double v) const;
};

// An axis that takes in `low` to `high`, its ends widened out to whole steps
// of 1, 2 or 5 times a power of ten, the smallest such step that needs at
// most `most` of them; a span narrower than `least` is first widened to it
// about its middle. The ends stay within `floor` and `ceiling`.
Axis RoundAxis(double low, double high, std::size_t most, double least,
               double floor = -std::numeric_limits<double>::infinity(),
               double ceiling = std::numeric_limits<double>::infinity());

// An axis from `low` to `high` exactly, with ticks on round steps between:
// for a sweep's values, the first and the last at the plot's edges. One
// value (`low` equal to `high`) has its one tick.
Axis InnerAxis(double low, double high, std::size_t most);

// Chances in percent: at least 10 points wide, within 0 to 100.
Axis ChanceAxis(double low, double high);

// A linear map from an axis's figures onto the pixels from `from` to `to`;
// an axis of no width maps every figure to the middle.
struct Scale {
  Axis axis;
  double from = 0;
  double to = 1;

  double operator()(double v) const;
};

// What every chart says of itself: `id` is unique on the page (the ids of
// its title and description start with it), `title` names the chart, and
// `description` says in words what it shows, the numbers it draws
// included.
struct ChartText {
  std::string id;
  std::string title;
  std::string description;
};

// Horizontal bars from 0, each with its interval as an error bar: a row
// with `label` at its start and `value` at its end above the bar.
struct IntervalBar {
  std::string label;
  std::string value;
  double figure = 0;
  double low = 0;
  double high = 0;
  std::string kind;
};
std::string IntervalBarsSvg(const ChartText& text, const std::vector<IntervalBar>& bars, const Axis& axis,
                            const std::string& unit);

// Bars of segments laid end to end from 0, one row each, labelled as the
// interval bars are; a segment's `title` is its words.
struct Segment {
  double figure = 0;
  std::string kind;
  std::string title;
};
struct StackedBar {
  std::string label;
  std::string value;
  std::vector<Segment> segments;
};
std::string StackedBarsSvg(const ChartText& text, const std::vector<StackedBar>& bars, const Axis& axis,
                           const std::string& unit);

// Upright columns from 0, one for each `label` along the bottom (only every
// few labelled where there are many); a column's `title` is its words.
struct Column {
  std::string label;
  double figure = 0;
  std::string title;
};
std::string ColumnsSvg(const ChartText& text, const std::vector<Column>& columns, const Axis& axis,
                       const std::string& unit, const std::string& across);

// Lines through points, each point with its interval: a band under the
// line, or an error bar where there is one point only. A point's `title`
// is its words.
struct LinePoint {
  double x = 0;
  double y = 0;
  double low = 0;
  double high = 0;
  std::string title;
};
struct Line {
  std::string name;
  std::string kind;
  bool band = true;  // the points' intervals drawn
  std::vector<LinePoint> points;
};
std::string LineChartSvg(const ChartText& text, const std::vector<Line>& lines, const Axis& x, const Axis& y,
                         const std::string& unit, const std::string& across);

}  // namespace pugnora::odds
