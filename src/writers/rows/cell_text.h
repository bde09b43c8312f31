// A cell written in full, as the spreadsheet shows it: no thousands
// separators, "." before the two decimals of a real, never "-0".
#pragma once

#include <string>

#include "analysis/planet_row.h"
#include "writers/rows/planet_texts.h"

namespace keldran::writers::rows {

// Appends the cell's text (nothing for an empty cell) to out.
void AppendCellText(std::string& out, const analysis::Cell& cell, const Utf8Texts& texts);
std::string CellText(const analysis::Cell& cell, const Utf8Texts& texts);

}  // namespace keldran::writers::rows
