// The outputs written after the report (spreadsheet, web page), from one
// walk over the rows.
#pragma once

#include <string>

#include "writers/rows/row_walk.h"

namespace keldran::writers {

// An empty name: that output is not asked for.
struct SheetOutputNames {
  std::string Spreadsheet;
  std::string WebPage;
  char GameId = '1';
};

// The spreadsheet is written and closed before the page's file is created,
// so that a failure of the first leaves the second as it was. A failure
// throws TrappedError with its number.
void WriteSheetOutputs(const rows::RowContext& context, const SheetOutputNames& names);

}  // namespace keldran::writers
