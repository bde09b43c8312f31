// The web page's inline style sheet and script.
#pragma once

#include <string_view>

namespace keldran::writers::web {

extern const std::string_view kWebStyle;
// Sorting by a click on a column heading (figures as numbers, texts in
// Spanish order), and every <details> opened for printing.
extern const std::string_view kWebScript;

}  // namespace keldran::writers::web
