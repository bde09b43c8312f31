// The page's style sheet and script, page.css and page.js beside this file,
// embedded by a source the build generates (cmake/embed_page_files.cmake).
#pragma once

#include <string_view>

namespace keldran::writers::web {

extern const std::string_view kWebStyle;
// Sorting by a button in each column heading (figures as numbers, texts in
// Spanish order), the filter box, each planet's full figures and forecast
// table built when its section opens, and every <details> opened for
// printing.
extern const std::string_view kWebScript;
// "sha256-…" of kWebScript: the page's security policy lets that script run
// and no other.
extern const std::string_view kWebScriptHash;

}  // namespace keldran::writers::web
