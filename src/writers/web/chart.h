// The inline SVG charts of the web page: one panel per series, stacked,
// each on its own scale (clans and megacredits differ by orders of
// magnitude) with its lowest and highest value written at its axis, the
// turns spaced as their numbers are, and the turn of a starbase marked.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "writers/web/html.h"

namespace keldran::writers::web {

struct ChartSeries {
  std::string_view Label;      // UTF-8, as the panel names it
  std::string_view ClassName;  // the line's colour in the page's style
  std::vector<std::optional<double>> Values;  // one per turn; none where the turn has no figure
};

struct Chart {
  std::string_view Title;  // UTF-8, for readers that cannot see it
  std::vector<int64_t> Turns;
  std::vector<ChartSeries> Series;
  std::optional<int64_t> MarkedTurn;  // drawn as a dashed line
};

void AppendChart(const Chart& chart, HtmlBuffer& html);

}  // namespace keldran::writers::web
