// A cell written in full, as the spreadsheet shows it: no thousands
// separators, "." before the two decimals of a real, never "-0".
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>

#include "analysis/planet_row.h"
#include "printer/fixed_writer.h"
#include "writers/rows/planet_texts.h"

namespace keldran::writers::rows {

// Room that WriteNumberCell needs at `out`.
inline constexpr std::size_t kNumberCellRoom = printer::kFixedNumberRoom;

// The digits of value, "-" before a negative one; returns the end. Inline:
// a writer calls it for most cells.
inline char* WriteInteger(char* out, int64_t value) {
  return std::to_chars(out, out + kNumberCellRoom, value).ptr;
}

// Writes an integer or real cell at `out` (nothing for any other); returns
// the end.
char* WriteNumberCell(char* out, const analysis::Cell& cell);

// Appends the cell's text (nothing for an empty cell) to out.
void AppendCellText(std::string& out, const analysis::Cell& cell, const Utf8Texts& texts);
std::string CellText(const analysis::Cell& cell, const Utf8Texts& texts);

}  // namespace keldran::writers::rows
