// The workbook "KELDRAN" + game + ".XLSX": the sheet «Planetas» with the
// spreadsheet's header and rows cell for cell, figures as numbers and texts
// as texts, the sheet «Avisos» with the run's warnings, the sheet «Plan»
// with the rows of the proposed plans in the columns of «Planetas», and the
// sheet «Órdenes» with each proposal's orders, what they do and its words.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "writers/rows/proposal_text.h"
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
  // «Avisos», then «Plan» from the rows of plan, then «Órdenes» from the
  // proposals, then the file is written.
  void Finish(const std::vector<rows::ListedWarning>& warnings, const rows::RowWalk& plan,
              const std::vector<rows::ProposalLine>& proposals);

 private:
  void AddWarningSheet(const std::vector<rows::ListedWarning>& warnings);
  void AddPlanSheet(const rows::RowWalk& plan);

  std::unique_ptr<WorkbookFile> file_;
  int16_t turnNumber_;
};

}  // namespace keldran::writers::workbook
