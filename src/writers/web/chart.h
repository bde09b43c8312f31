// The inline SVG charts of the web page: one panel per series, stacked,
// each on its own scale (clans and megacredits differ by orders of
// magnitude), with one point per turn and the turn of a starbase marked.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "writers/web/html.h"

namespace keldran::writers::web {

struct ChartSeries {
  std::string_view Label;      // UTF-8, as the panel names it
  std::string_view ClassName;  // the line's colour in the page's style
  std::vector<double> Values;  // one per turn
};

struct Chart {
  std::string_view Title;  // UTF-8, for readers that cannot see it
  std::vector<int> Turns;
  std::vector<ChartSeries> Series;
  std::optional<int> MarkedTurn;  // a turn of Turns, drawn as a dashed line
};

void AppendChart(const Chart& chart, HtmlBuffer& html);

}  // namespace keldran::writers::web
