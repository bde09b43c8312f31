#include "writers/web/chart.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

namespace keldran::writers::web {
namespace {

constexpr int kWidth = 640;
constexpr int kPlotLeft = 150;  // the panel's label and figures stand left of it
constexpr int kPlotWidth = kWidth - kPlotLeft - 10;
constexpr int kPanelHeight = 56;
constexpr int kPlotHeight = 40;
constexpr int kAxisHeight = 18;

long long Rounded(double value) { return std::llround(value); }

int PointX(std::size_t index, std::size_t count) {
  if (count < 2) return kPlotLeft + kPlotWidth / 2;
  return kPlotLeft + static_cast<int>(Rounded(static_cast<double>(index) * kPlotWidth /
                                              static_cast<double>(count - 1)));
}

std::string FigureText(double value) {
  std::string text;
  AppendFigure(std::to_string(Rounded(value)), text);
  return text;
}

// The line of one series from its lowest to its highest value (a flat line
// in the middle when they are equal).
void AppendPanel(const ChartSeries& series, int top, HtmlBuffer& html) {
  const auto [low, high] = std::minmax_element(series.Values.begin(), series.Values.end());
  const double span = series.Values.empty() ? 0 : *high - *low;
  const int base = top + 8 + kPlotHeight;
  html << "<text x=\"0\" y=\"" << top + 22 << "\" class=\"etq\">";
  html.Utf8(series.Label) << "</text>";
  if (!series.Values.empty()) {
    html << "<text x=\"0\" y=\"" << top + 40 << "\" class=\"cif\">"
         << FigureText(series.Values.front()) << " \xE2\x86\x92 "
         << FigureText(series.Values.back()) << "</text>";
  }
  html << "<line x1=\"" << kPlotLeft << "\" x2=\"" << kPlotLeft + kPlotWidth << "\" y1=\"" << base
       << "\" y2=\"" << base << "\" class=\"eje\"/><polyline class=\"" << series.ClassName
       << "\" points=\"";
  for (std::size_t i = 0; i < series.Values.size(); ++i) {
    const double share = span > 0 ? (series.Values[i] - *low) / span : 0.5;
    html << (i == 0 ? "" : " ") << PointX(i, series.Values.size()) << ","
         << base - Rounded(share * kPlotHeight);
  }
  html << "\"/>";
}

void AppendTurnAxis(const Chart& chart, int top, HtmlBuffer& html) {
  if (chart.Turns.empty()) return;
  const std::size_t count = chart.Turns.size();
  html << "<text x=\"" << PointX(0, count) << "\" y=\"" << top + 12 << "\" class=\"tur\">"
       << "Turno " << chart.Turns.front() << "</text>";
  if (count > 1) {
    html << "<text x=\"" << PointX(count - 1, count) << "\" y=\"" << top + 12
         << "\" class=\"tur fin\">" << chart.Turns.back() << "</text>";
  }
}

void AppendMark(const Chart& chart, int height, HtmlBuffer& html) {
  if (!chart.MarkedTurn) return;
  const auto at = std::find(chart.Turns.begin(), chart.Turns.end(), *chart.MarkedTurn);
  if (at == chart.Turns.end()) return;
  const int x = PointX(static_cast<std::size_t>(at - chart.Turns.begin()), chart.Turns.size());
  html << "<line x1=\"" << x << "\" x2=\"" << x << "\" y1=\"4\" y2=\"" << height - kAxisHeight
       << "\" class=\"sb\"/><text x=\"" << x + 3 << "\" y=\"12\" class=\"sbt\">Starbase "
       << *chart.MarkedTurn << "</text>";
}

}  // namespace

void AppendChart(const Chart& chart, HtmlBuffer& html) {
  const int panels = static_cast<int>(chart.Series.size());
  const int height = panels * kPanelHeight + kAxisHeight;
  html << "<svg class=\"graf\" viewBox=\"0 0 " << kWidth << " " << height
       << "\" role=\"img\"><title>";
  html.Utf8(chart.Title) << "</title>";
  for (int i = 0; i < panels; ++i)
    AppendPanel(chart.Series[static_cast<std::size_t>(i)], i * kPanelHeight, html);
  AppendTurnAxis(chart, panels * kPanelHeight, html);
  AppendMark(chart, height, html);
  html << "</svg>\n";
}

}  // namespace keldran::writers::web
