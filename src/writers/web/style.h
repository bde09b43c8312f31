// The web page's inline style sheet and script.
#pragma once

#include <string_view>

namespace keldran::writers::web {

extern const std::string_view kWebStyle;
// Sorting by a button in each column heading (figures as numbers, texts in
// Spanish order), the filter box, each planet's full figures and forecast
// table built when its section opens, and every <details> opened for
// printing.
extern const std::string_view kWebScript;

}  // namespace keldran::writers::web
