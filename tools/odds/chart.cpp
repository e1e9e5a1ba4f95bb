#include "chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "page/page_html.h"
#include "util/plain_text.h"

namespace pugnora::odds {

namespace {

// Every chart is drawn on a canvas this wide; the page scales it to its
// column, so that its text stays as large beside the figures as here.
constexpr double kWidth = 360;
constexpr double kBarHeight = 14;
// A character of the charts' text takes about this many pixels, a digit of
// a wide sans serif font at 12 pixels.
constexpr double kCharacterWidth = 7.2;
// More ticks than any axis draws: a step too small for its span draws none.
constexpr double kMostTicks = 1000;

bool Finite(double v) { return std::isfinite(v); }

// A coordinate to a tenth of a pixel, never "-0.0".
std::string Px(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f", Finite(v) ? v : 0.0);
  const std::string text = buffer;
  return text == "-0.0" ? "0.0" : text;
}

// 1, 2 or 5 times 10^exponent.
struct RoundStep {
  double mantissa = 1;
  int exponent = 0;

  double Value() const { return mantissa * std::pow(10.0, exponent); }
  int Decimals() const { return std::max(0, -exponent); }
};

// The smallest round step that goes through `span` in at most `most` steps.
RoundStep StepFor(double span, std::size_t most) {
  const double least = span / static_cast<double>(std::max<std::size_t>(most, 1));
  if (!Finite(least) || least <= 0) return {};
  int exponent = static_cast<int>(std::floor(std::log10(least)));
  for (;; ++exponent) {
    for (const double mantissa : {1.0, 2.0, 5.0}) {
      const RoundStep step{mantissa, exponent};
      // A hair of slack: 0.3 / 3 steps of 0.1 is not more than 3 steps.
      if (step.Value() * (1 + 1e-9) >= least) return step;
    }
  }
}

// The fewest digits after the point that write `v` as it is (up to six).
int DecimalsOf(double v) {
  for (int decimals = 0; decimals < 6; ++decimals) {
    const double scaled = v * std::pow(10.0, decimals);
    if (std::fabs(scaled - std::round(scaled)) < 1e-6) return decimals;
  }
  return 6;
}

std::string Text(double x, double y, const char* cls, const char* anchor, const std::string& text) {
  return "<text class=\"" + std::string(cls) + "\" x=\"" + Px(x) + "\" y=\"" + Px(y) + "\" text-anchor=\"" + anchor +
         "\">" + HtmlEscaped(text) + "</text>";
}

std::string LineBetween(double x1, double y1, double x2, double y2, const char* cls) {
  return "<line class=\"" + std::string(cls) + "\" x1=\"" + Px(x1) + "\" y1=\"" + Px(y1) + "\" x2=\"" + Px(x2) +
         "\" y2=\"" + Px(y2) + "\"/>";
}

std::string HorizontalLine(double x1, double x2, double y, const char* cls) { return LineBetween(x1, y, x2, y, cls); }
std::string VerticalLine(double x, double y1, double y2, const char* cls) { return LineBetween(x, y1, x, y2, cls); }

// A rectangle of the chart's colour `kind`, with its words as its title.
std::string Rect(double x, double y, double width, double height, const std::string& kind, const std::string& title) {
  return "<rect class=\"k-" + HtmlEscaped(kind) + "\" x=\"" + Px(x) + "\" y=\"" + Px(y) + "\" width=\"" +
         Px(std::max(0.0, width)) + "\" height=\"" + Px(std::max(0.0, height)) + "\"><title>" + HtmlEscaped(title) +
         "</title></rect>";
}

// An interval as an error bar along `y`, from `x1` to `x2` with caps.
std::string ErrorBar(double x1, double x2, double y) {
  constexpr double kCap = 5;
  return "<path class=\"interval\" d=\"M" + Px(x1) + " " + Px(y) + "H" + Px(x2) + "M" + Px(x1) + " " + Px(y - kCap) +
         "V" + Px(y + kCap) + "M" + Px(x2) + " " + Px(y - kCap) + "V" + Px(y + kCap) + "\"/>";
}

// The same, upright at `x` from `y1` to `y2`.
std::string UprightErrorBar(double x, double y1, double y2) {
  constexpr double kCap = 5;
  return "<path class=\"interval\" d=\"M" + Px(x) + " " + Px(y1) + "V" + Px(y2) + "M" + Px(x - kCap) + " " + Px(y1) +
         "H" + Px(x + kCap) + "M" + Px(x - kCap) + " " + Px(y2) + "H" + Px(x + kCap) + "\"/>";
}

std::string SvgStart(const ChartText& text, double height) {
  const std::string id = HtmlEscaped(text.id);
  return "<svg class=\"chart\" xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + Px(kWidth) + " " + Px(height) +
         "\" width=\"" + Px(kWidth) + "\" height=\"" + Px(height) + "\" role=\"img\" aria-labelledby=\"" + id +
         "-title " + id + "-desc\">\n<title id=\"" + id + "-title\">" + HtmlEscaped(text.title) +
         "</title>\n<desc id=\"" + id + "-desc\">" + HtmlEscaped(text.description) + "</desc>\n";
}

// The vertical grid and the bottom labels of a bar chart's axis, the
// plot from `top` to `bottom`.
std::string AcrossAxis(const Scale& scale, double top, double bottom, const std::string& unit) {
  std::string svg;
  for (const double tick : scale.axis.Ticks()) {
    svg += VerticalLine(scale(tick), top, bottom, "grid");
    svg += Text(scale(tick), bottom + 14, "tick", "middle", scale.axis.Label(tick) + unit);
  }
  return svg + "\n";
}

// The horizontal grid and the left labels of an upright axis, the plot
// from `left` to `right`.
std::string UprightAxis(const Scale& scale, double left, double right, const std::string& unit) {
  std::string svg;
  for (const double tick : scale.axis.Ticks()) {
    svg += HorizontalLine(left, right, scale(tick), "grid");
    svg += Text(left - 6, scale(tick) + 4, "tick", "end", scale.axis.Label(tick) + unit);
  }
  return svg + "\n";
}

// Bar charts leave room at the left for the half of the label "0 %" and at
// the right for that of "100 %".
constexpr double kBarLeft = 14;
constexpr double kBarRight = kWidth - 18;
constexpr double kLineHeight = 15;
constexpr double kRowGap = 9;
// Below the last bar, the axis's labels.
constexpr double kAxisRoom = 22;

// A bar's label and its value share the line above it when both fit.
template <typename Bar>
bool OnOneLine(const Bar& bar) {
  return static_cast<double>(Utf8Characters(bar.label) + Utf8Characters(bar.value) + 2) * kCharacterWidth <=
         kBarRight - kBarLeft;
}

// The top of each bar: its text above it on one line, or on two.
template <typename Bar>
std::vector<double> BarTops(const std::vector<Bar>& bars) {
  std::vector<double> tops;
  double y = 4;
  for (const Bar& bar : bars) {
    y += (OnOneLine(bar) ? 1 : 2) * kLineHeight + 2;
    tops.push_back(y);
    y += kBarHeight + kRowGap;
  }
  return tops;
}

// The bottom of the bars' plot, below the last.
double PlotBottom(const std::vector<double>& tops) { return tops.empty() ? 4 : tops.back() + kBarHeight + 4; }

// `text` cut to the width of a bar's row, with an ellipsis where it is cut;
// the whole text is in the bar's title.
std::string Fitted(const std::string& text) {
  const auto most = static_cast<std::size_t>((kBarRight - kBarLeft) / kCharacterWidth);
  if (Utf8Characters(text) <= most) return text;
  std::size_t characters = 0;
  std::size_t end = 0;
  for (; end < text.size(); ++end) {
    if (StartsUtf8Character(text[end]) && ++characters == most) break;
  }
  return text.substr(0, end) + "\u2026";
}

// A bar chart's canvas, as high as its rows, and its axis across below
// them.
std::string BarChartStart(const ChartText& text, const std::vector<double>& tops, const Scale& x,
                          const std::string& unit) {
  const double bottom = PlotBottom(tops);
  return SvgStart(text, bottom + kAxisRoom) + AcrossAxis(x, 2, bottom, unit);
}

// The label and the value above the bar at `top`.
template <typename Bar>
std::string RowText(const Bar& bar, double top) {
  const double valueLine = top - 6;
  const double labelLine = OnOneLine(bar) ? valueLine : valueLine - kLineHeight;
  return Text(kBarLeft, labelLine, "label", "start", Fitted(bar.label)) +
         Text(kBarRight, valueLine, "value", "end", bar.value);
}

}  // namespace

std::vector<double> Axis::Ticks() const {
  if (!Finite(low) || !Finite(high) || high < low) return {};
  if (low == high) return {low};
  if (!Finite(step) || step <= 0) return {};
  const double first = std::ceil(low / step - 1e-9);
  const double last = std::floor(high / step + 1e-9);
  if (!(last - first < kMostTicks)) return {};
  std::vector<double> ticks;
  const double unit = std::pow(10.0, decimals);
  for (double k = first; k <= last; ++k) ticks.push_back(std::round(k * step * unit) / unit);
  return ticks;
}

std::string Axis::Label(double v) const {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", std::clamp(decimals, 0, 6), Finite(v) ? v : 0.0);
  std::string text = buffer;
  // A figure that rounds to nought is written without its sign.
  if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}

Axis RoundAxis(double low, double high, std::size_t most, double least, double floor, double ceiling) {
  if (!Finite(low) || !Finite(high)) low = high = 0;
  if (high < low) std::swap(low, high);
  if (high - low < least) {
    const double middle = (low + high) / 2;
    low = middle - least / 2;
    high = middle + least / 2;
    // Widened past a bound, the span moves inside it.
    if (low < floor) {
      high = std::min(ceiling, high + floor - low);
      low = floor;
    }
    if (high > ceiling) {
      low = std::max(floor, low - (high - ceiling));
      high = ceiling;
    }
  }
  const RoundStep step = StepFor(high - low, most);
  Axis axis;
  axis.step = step.Value();
  axis.decimals = step.Decimals();
  axis.low = std::max(floor, std::floor(low / axis.step + 1e-9) * axis.step);
  axis.high = std::min(ceiling, std::ceil(high / axis.step - 1e-9) * axis.step);
  return axis;
}

Axis InnerAxis(double low, double high, std::size_t most) {
  if (!Finite(low) || !Finite(high)) low = high = 0;
  if (high < low) std::swap(low, high);
  Axis axis;
  axis.low = low;
  axis.high = high;
  if (low == high) {
    axis.decimals = DecimalsOf(low);
    return axis;
  }
  const RoundStep step = StepFor(high - low, most);
  axis.step = step.Value();
  axis.decimals = step.Decimals();
  return axis;
}

Axis ChanceAxis(double low, double high) { return RoundAxis(low, high, 5, 10, 0, 100); }

double Scale::operator()(double v) const {
  if (!(axis.high > axis.low)) return (from + to) / 2;
  const double share = (std::clamp(Finite(v) ? v : axis.low, axis.low, axis.high) - axis.low) / (axis.high - axis.low);
  return from + share * (to - from);
}

std::string IntervalBarsSvg(const ChartText& text, const std::vector<IntervalBar>& bars, const Axis& axis,
                            const std::string& unit) {
  const Scale x{axis, kBarLeft, kBarRight};
  const std::vector<double> tops = BarTops(bars);
  std::string svg = BarChartStart(text, tops, x, unit);
  for (std::size_t row = 0; row < bars.size(); ++row) {
    const IntervalBar& bar = bars[row];
    const double top = tops[row];
    svg += "<g class=\"series k-" + HtmlEscaped(bar.kind) + "\">" + RowText(bar, top);
    svg += Rect(x(axis.low), top, x(bar.figure) - x(axis.low), kBarHeight, bar.kind, bar.label + ": " + bar.value);
    svg += ErrorBar(x(bar.low), x(bar.high), top + kBarHeight / 2) + "</g>\n";
  }
  return svg + "</svg>";
}

std::string StackedBarsSvg(const ChartText& text, const std::vector<StackedBar>& bars, const Axis& axis,
                           const std::string& unit) {
  const Scale x{axis, kBarLeft, kBarRight};
  const std::vector<double> tops = BarTops(bars);
  std::string svg = BarChartStart(text, tops, x, unit);
  for (std::size_t row = 0; row < bars.size(); ++row) {
    const StackedBar& bar = bars[row];
    svg += "<g class=\"stack\">" + RowText(bar, tops[row]);
    double start = axis.low;
    for (const Segment& segment : bar.segments) {
      const double end = start + segment.figure;
      svg += Rect(x(start), tops[row], x(end) - x(start), kBarHeight, segment.kind, segment.title);
      start = end;
    }
    svg += "</g>\n";
  }
  return svg + "</svg>";
}

std::string ColumnsSvg(const ChartText& text, const std::vector<Column>& columns, const Axis& axis,
                       const std::string& unit, const std::string& across) {
  constexpr double kLeft = 46;
  constexpr double kRight = kWidth - 8;
  constexpr double kTop = 16;
  constexpr double kBottom = 166;
  constexpr double kHeight = 202;
  const Scale y{axis, kBottom, kTop};
  std::string svg = SvgStart(text, kHeight) + UprightAxis(y, kLeft, kRight, unit);
  const double slot = columns.empty() ? 0 : (kRight - kLeft) / static_cast<double>(columns.size());
  const double width = std::min(slot * 0.72, 48.0);
  std::size_t longest = 1;
  for (const Column& column : columns) longest = std::max(longest, column.label.size());
  // Every few columns labelled, where each label would not fit its own.
  const double room = static_cast<double>(longest) * kCharacterWidth + 6;
  const auto every = slot >= room ? std::size_t{1} : static_cast<std::size_t>(std::ceil(room / std::max(slot, 1.0)));
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const Column& column = columns[i];
    const double middle = kLeft + slot * (static_cast<double>(i) + 0.5);
    const double top = y(column.figure);
    svg += Rect(middle - width / 2, top, width, y(axis.low) - top, "column", column.title);
    if (i % every == 0) svg += Text(middle, kBottom + 14, "tick", "middle", column.label);
  }
  svg += '\n';
  svg += Text((kLeft + kRight) / 2, kHeight - 4, "across", "middle", across);
  svg += "\n</svg>";
  return svg;
}

std::string LineChartSvg(const ChartText& text, const std::vector<Line>& lines, const Axis& x, const Axis& y,
                         const std::string& unit, const std::string& across) {
  constexpr double kLeft = 48;
  constexpr double kRight = kWidth - 16;
  constexpr double kTop = 10;
  constexpr double kBottom = 170;
  constexpr double kHeight = 208;
  const Scale sx{x, kLeft, kRight};
  const Scale sy{y, kBottom, kTop};
  std::string svg = SvgStart(text, kHeight) + UprightAxis(sy, kLeft, kRight, unit);
  for (const double tick : x.Ticks()) {
    svg += VerticalLine(sx(tick), kBottom, kBottom + 4, "axis");
    svg += Text(sx(tick), kBottom + 16, "tick", "middle", x.Label(tick));
  }
  svg += HorizontalLine(kLeft, kRight, kBottom, "axis") + "\n";
  for (const Line& line : lines) {
    const std::vector<LinePoint>& points = line.points;
    svg += "<g class=\"series k-" + HtmlEscaped(line.kind) + "\" data-series=\"" + HtmlEscaped(line.name) + "\">";
    if (line.band && points.size() == 1) {
      svg += UprightErrorBar(sx(points[0].x), sy(points[0].low), sy(points[0].high));
    } else if (line.band && points.size() > 1) {
      // Along the highs, and back along the lows.
      std::string d;
      // Built up rather than added together: GCC 12 at -O3 misreads "L" + a
      // text as copies that overlap.
      const auto to = [&d](char step, double px, double py) {
        d += step;
        d += Px(px);
        d += ' ';
        d += Px(py);
      };
      for (const LinePoint& p : points) to(d.empty() ? 'M' : 'L', sx(p.x), sy(p.high));
      for (auto p = points.rbegin(); p != points.rend(); ++p) to('L', sx(p->x), sy(p->low));
      svg += "<path class=\"band\" d=\"" + d + "Z\"/>";
    }
    if (points.size() > 1) {
      std::string through;
      for (const LinePoint& p : points) {
        if (!through.empty()) through += ' ';
        through += Px(sx(p.x));
        through += ',';
        through += Px(sy(p.y));
      }
      svg += "<polyline class=\"line\" points=\"" + through + "\"/>";
    }
    const char* radius = points.size() > 40 ? "2" : "3";
    for (const LinePoint& p : points) {
      svg += "\n<circle class=\"point\" cx=\"" + Px(sx(p.x)) + "\" cy=\"" + Px(sy(p.y)) + "\" r=\"" + radius +
             "\"><title>" + HtmlEscaped(p.title) + "</title></circle>";
    }
    svg += "</g>\n";
  }
  svg += Text((kLeft + kRight) / 2, kHeight - 4, "across", "middle", across) + "\n</svg>";
  return svg;
}

}  // namespace pugnora::odds
