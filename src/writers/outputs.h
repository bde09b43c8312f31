// The outputs written after the report (spreadsheet, workbook, web page),
// from one walk over the rows.
#pragma once

#include <string>

#include "writers/rows/row_walk.h"

namespace keldran::writers {

// An empty name: that output is not asked for.
struct SheetOutputNames {
  std::string Spreadsheet;
  std::string Workbook;
  std::string WebPage;
  char GameId = '1';
};

// In that order, each complete before the next is written, so that a
// failure leaves the files after it as they were. A failure throws
// TrappedError with its number.
void WriteSheetOutputs(const rows::RowContext& context, const SheetOutputNames& names);

}  // namespace keldran::writers
