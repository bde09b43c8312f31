// A planet's figure as the page shows it: Spanish figures, «Sí»/«No» for a
// yes-or-no column, words for an empty figure; and, whenever the shown text
// is not the spreadsheet's figure, the spreadsheet's field beside it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "analysis/planet_row.h"
#include "writers/rows/planet_texts.h"
#include "writers/web/html.h"

namespace keldran::writers::web {

struct CellView {
  std::string Shown;                 // UTF-8, not escaped
  std::optional<std::string> Value;  // the spreadsheet's field, when Shown is something else
};

// column: a figure column; empty: what an empty figure reads as (a blank
// needs no data-value: it is the spreadsheet's field).
CellView ViewOf(std::size_t column, const analysis::Cell& cell, const rows::Utf8Texts& texts,
                std::string_view empty = "-");

// data-col="…" and, when it differs, data-value="…", each with its leading
// blank.
void AppendCellAttributes(HtmlBuffer& html, std::size_t column, const CellView& view);

// <td data-col…>text of the planet's current row (the end tag left out, as
// HTML allows: a large game's tables have tens of thousands of cells).
void AppendDataCell(HtmlBuffer& html, std::size_t column, const CellView& view);

}  // namespace keldran::writers::web
