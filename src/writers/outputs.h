// The outputs written after the report (spreadsheet, workbook, web page),
// from one walk over the rows.
#pragma once

#include <optional>
#include <string>

#include "base/trapped_error.h"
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
// failure leaves the files after it as they were: it throws TrappedError
// with its number. The workbook's failure alone does not stop the page: it
// is returned, for the run to end with once the turn memory is kept too.
std::optional<base::TrappedError> WriteSheetOutputs(const rows::RowContext& context,
                                                    const SheetOutputNames& names);

}  // namespace keldran::writers
