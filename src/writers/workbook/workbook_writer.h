// The workbook "KELDRAN" + game + ".XLSX": the sheet «Planetas» with the
// spreadsheet's header and rows cell for cell, figures as numbers and texts
// as texts, the sheet «Avisos» with the run's warnings, and the sheet
// «Construcción» with the build-out's rows in the columns of «Planetas».
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "writers/rows/build_out_rows.h"
#include "writers/rows/row_walk.h"
#include "writers/rows/warning_list.h"

namespace keldran::writers::workbook {

class WorkbookFile;

class WorkbookWriter {
 public:
  // Creates the file's writer; a target that cannot be written throws
  // TrappedError with its number.
  explicit WorkbookWriter(const std::string& path, int16_t turnNumber);
  ~WorkbookWriter();

  // The rows of «Planetas», in order.
  void Add(const rows::RowView& row);
  // «Avisos», then «Construcción» from the rows of buildOut, then the file
  // is written.
  void Finish(const std::vector<rows::ListedWarning>& warnings, const rows::RowWalk& buildOut);

 private:
  void AddBuildOutSheet(const rows::RowWalk& buildOut);

  std::unique_ptr<WorkbookFile> file_;
  int16_t turnNumber_;
};

}  // namespace keldran::writers::workbook
