#include "writers/web/chart.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace keldran::writers::web {
namespace {

constexpr int kWidth = 640;
constexpr int kPlotLeft = 150;  // the panel's label and range stand left of it
constexpr int kPlotWidth = kWidth - kPlotLeft - 10;
constexpr int kPanelHeight = 56;
constexpr int kPlotTop = 8;
constexpr int kPlotHeight = 40;
constexpr int kAxisHeight = 18;

int64_t Rounded(double value) { return std::llround(value); }

// From the plot's left edge, proportional to the turn number, whichever
// turns the chart shows.
int64_t TurnX(const Chart& chart, int64_t turn) {
  const int64_t first = chart.Turns.front(), last = chart.Turns.back();
  if (last == first) return kPlotWidth / 2;
  return Rounded(static_cast<double>(turn - first) * kPlotWidth /
                 static_cast<double>(last - first));
}

struct Range {
  double Low = 0, High = 0;
};

std::optional<Range> RangeOf(const ChartPanel& panel) {
  std::optional<Range> range;
  for (const ChartSeries& series : panel.Series) {
    for (const std::optional<double>& value : series.Values) {
      if (!value) continue;
      if (!range) range = Range{*value, *value};
      range->Low = std::min(range->Low, *value);
      range->High = std::max(range->High, *value);
    }
  }
  return range;
}

struct Point {
  int64_t X = 0, Y = 0;
};

// The series' points from the panel's lowest value on the axis to its
// highest at the top (in the middle when they are equal), in the plot's own
// coordinates: short figures, for pages of hundreds of charts.
std::vector<Point> PointsOf(const Chart& chart, const ChartSeries& series, const Range& range) {
  const double span = range.High - range.Low;
  std::vector<Point> points;
  for (std::size_t i = 0; i < series.Values.size(); ++i) {
    if (!series.Values[i]) continue;
    const double share = span > 0 ? (*series.Values[i] - range.Low) / span : 0.5;
    points.push_back({TurnX(chart, chart.Turns[i]), kPlotHeight - Rounded(share * kPlotHeight)});
  }
  return points;
}

// A point inside a level stretch adds nothing to the line: left out.
void AppendLine(const Chart& chart, const ChartSeries& series, const Range& range,
                HtmlBuffer& html) {
  const std::vector<Point> points = PointsOf(chart, series, range);
  html << "<polyline class=\"" << series.ClassName << "\" points=\"";
  for (std::size_t i = 0; i < points.size(); ++i) {
    const bool level = i > 0 && i + 1 < points.size() && points[i - 1].Y == points[i].Y &&
                       points[i + 1].Y == points[i].Y;
    if (level) continue;
    html << (i == 0 ? "" : " ") << points[i].X << "," << points[i].Y;
  }
  html << "\"/>";
}

// The panel's label, and under it the names of its series in their colours
// when it has more than one and the chart names them (the planets' charts
// share one legend instead: there may be hundreds).
void AppendLegend(const Chart& chart, const ChartPanel& panel, int top, HtmlBuffer& html) {
  html << "<text y=\"" << top + 24 << "\" class=\"et\">";
  html.Utf8(panel.Label) << "</text>";
  if (panel.Series.size() < 2 || !chart.Legends) return;
  html << "<text y=\"" << top + 40 << "\" class=\"ley\">";
  for (const ChartSeries& series : panel.Series) {
    html << "<tspan class=\"t" << series.ClassName << "\">";
    html.Utf8(series.Name) << " </tspan>";
  }
  html << "</text>";
}

void AppendAxis(int top, HtmlBuffer& html) {
  const int y = top + kPlotTop + kPlotHeight;
  html << "<line x1=\"" << kPlotLeft << "\" x2=\"" << kPlotLeft + kPlotWidth << "\" y1=\"" << y
       << "\" y2=\"" << y << "\" class=\"eje\"/>";
}

// The highest value at the top, the lowest at the axis; a level panel's one
// value once, beside its line in the middle.
void AppendRangeLabels(const Range& range, int top, HtmlBuffer& html) {
  const int64_t high = Rounded(range.High), low = Rounded(range.Low);
  if (high == low) {
    html << "<text x=\"" << kPlotLeft - 4 << "\" y=\"" << top + kPlotTop + kPlotHeight / 2 + 4
         << "\">";
    html.Figure(high) << "</text>";
    return;
  }
  html << "<text x=\"" << kPlotLeft - 4 << "\" y=\"" << top + kPlotTop + 8 << "\">";
  html.Figure(high) << "</text><text x=\"" << kPlotLeft - 4 << "\" y=\""
                    << top + kPlotTop + kPlotHeight << "\">";
  html.Figure(low) << "</text>";
}

void AppendPanel(const Chart& chart, const ChartPanel& panel, int top, HtmlBuffer& html) {
  if (chart.Frame.empty()) {
    AppendLegend(chart, panel, top, html);
    AppendAxis(top, html);
  }
  const std::optional<Range> range = RangeOf(panel);
  if (!range) return;
  // The range's figures are the charts' most frequent texts: unmarked, they
  // take the style of a chart's text (see the page's style).
  AppendRangeLabels(*range, top, html);
  html << "<g transform=\"translate(" << kPlotLeft << " " << top + kPlotTop << ")\">";
  for (const ChartSeries& series : panel.Series) AppendLine(chart, series, *range, html);
  html << "</g>";
}

void AppendTurnAxis(const Chart& chart, int top, HtmlBuffer& html) {
  html << "<text x=\"" << kPlotLeft << "\" y=\"" << top + 12 << "\" class=\"tur\">Turno ";
  html.Figure(chart.Turns.front()) << "</text>";
  if (chart.Turns.size() > 1) {
    html << "<text x=\"" << kPlotLeft + kPlotWidth << "\" y=\"" << top + 12
         << "\" class=\"tur fin\">";
    html.Figure(chart.Turns.back()) << "</text>";
  }
}

// The earlier turns, up to the current one, on a shaded ground marked
// «pasado» at its top, clear of the turn axis.
void AppendPast(const Chart& chart, int height, HtmlBuffer& html) {
  if (chart.PastTurns == 0 || chart.PastTurns >= chart.Turns.size()) return;
  const int64_t width = TurnX(chart, chart.Turns[chart.PastTurns]);
  html << "<rect x=\"" << kPlotLeft << "\" y=\"0\" width=\"" << width << "\" height=\""
       << height - kAxisHeight << "\" class=\"pas\"/><text x=\"" << kPlotLeft + 3
       << "\" y=\"10\" class=\"past\">pasado</text>";
}

// The first turn with a starbase's minerals and megacredits; its label
// stands on the side of the line where the chart has room.
void AppendMark(const Chart& chart, int height, HtmlBuffer& html) {
  if (!chart.MarkedTurn) return;
  const int64_t x = kPlotLeft + TurnX(chart, *chart.MarkedTurn);
  const bool rightHalf = x > kPlotLeft + kPlotWidth / 2;
  html << "<line x1=\"" << x << "\" x2=\"" << x << "\" y1=\"4\" y2=\"" << height - kAxisHeight
       << "\" class=\"sb\"/><text x=\"" << (rightHalf ? x - 3 : x + 3) << "\" y=\"14\" class=\""
       << (rightHalf ? "sbt fin" : "sbt") << "\">Minerales y MCs: ";
  html.Figure(*chart.MarkedTurn) << "</text>";
}

}  // namespace

void AppendChart(const Chart& chart, HtmlBuffer& html) {
  if (chart.Turns.empty()) return;
  const int panels = static_cast<int>(chart.Panels.size());
  const int height = panels * kPanelHeight + kAxisHeight;
  html << "<svg class=\"graf\" viewBox=\"0 0 " << kWidth << " " << height
       << "\" role=\"img\"><title>";
  html.Utf8(chart.Title) << "</title>";
  AppendPast(chart, height, html);
  if (!chart.Frame.empty()) html << "<use href=\"#" << chart.Frame << "\"/>";
  for (int i = 0; i < panels; ++i)
    AppendPanel(chart, chart.Panels[static_cast<std::size_t>(i)], i * kPanelHeight, html);
  AppendTurnAxis(chart, panels * kPanelHeight, html);
  AppendMark(chart, height, html);
  html << "</svg>\n";
}

void AppendChartFrame(const Chart& chart, std::string_view id, HtmlBuffer& html) {
  html << "<svg class=\"marco\" width=\"0\" height=\"0\" aria-hidden=\"true\"><defs><g id=\"" << id
       << "\">";
  // No rule of the page's style reaches what a <use> shows: its labels take
  // their font and colour from the <use> (see the style), its axes their
  // stroke from the group around them.
  for (std::size_t i = 0; i < chart.Panels.size(); ++i)
    AppendLegend(chart, chart.Panels[i], static_cast<int>(i) * kPanelHeight, html);
  html << "<g style=\"stroke:var(--linea)\">";
  for (std::size_t i = 0; i < chart.Panels.size(); ++i)
    AppendAxis(static_cast<int>(i) * kPanelHeight, html);
  html << "</g></g></defs></svg>\n";
}

}  // namespace keldran::writers::web
