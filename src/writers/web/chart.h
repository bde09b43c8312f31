// The inline SVG charts of the web page: stacked panels, each on its own
// scale (clans and megacredits differ by orders of magnitude) with its
// lowest and highest value written at its axis, one line per series of the
// panel, the turns spaced as their numbers are, and the turn of a starbase
// marked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "writers/web/html.h"

namespace keldran::writers::web {

struct ChartSeries {
  std::string_view Name;                      // UTF-8, in the panel's legend
  std::string_view ClassName;                 // the line's colour in the page's style
  std::vector<std::optional<double>> Values;  // one per turn; none where the turn has no figure
};

// Series of one unit (clans, happiness) share a panel and its scale.
struct ChartPanel {
  std::string_view Label;  // UTF-8
  std::vector<ChartSeries> Series;
};

struct Chart {
  std::string_view Title;  // UTF-8, for readers that cannot see it
  std::vector<int64_t> Turns;
  std::vector<ChartPanel> Panels;
  std::optional<int64_t> MarkedTurn;  // drawn as a dashed line
  bool Legends = true;                // each panel names its series
  // The id of the frame the chart stands on (see AppendChartFrame); empty:
  // its own panel labels and axes.
  std::string_view Frame = {};
  std::size_t PastTurns = 0;  // the first turns are earlier ones: on a shaded ground
};

void AppendChart(const Chart& chart, HtmlBuffer& html);

// The panels' labels and axes of charts of the same panels, written once
// for hundreds of charts to refer to by id: an SVG that takes no room.
void AppendChartFrame(const Chart& chart, std::string_view id, HtmlBuffer& html);

}  // namespace keldran::writers::web
