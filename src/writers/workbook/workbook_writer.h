// The workbook "KELDRAN" + game + ".XLSX": the sheet «Planetas» with the
// spreadsheet's header and rows cell for cell, figures as numbers and texts
// as texts, the sheet «Avisos» with the run's warnings, the sheet «Plan»
// with the rows of the proposed plans in the columns of «Planetas», and the
// sheet «Órdenes» with each proposal's orders, what they do and its words.
#pragma once

#include <exception>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "writers/rows/proposal_text.h"
#include "writers/rows/row_walk.h"
#include "writers/rows/warning_list.h"

namespace keldran::writers::workbook {

class Sheet;
class WorkbookFile;

class WorkbookWriter {
 public:
  // Creates the file's writer and its four sheets; a target that cannot be
  // written throws TrappedError with its number.
  explicit WorkbookWriter(const std::string& path, int16_t turnNumber);
  // Waits for the rows of «Plan» still being written.
  ~WorkbookWriter();

  // «Plan» from the rows of plan: apart, on a thread of its own while
  // «Planetas» is written (the library writes each sheet on one core);
  // otherwise when Finish comes.
  void StartPlan(rows::RowWalk plan, bool apart);
  // The rows of «Planetas», in order.
  void Add(const rows::RowView& row);
  // «Avisos», «Plan» (or the end of its rows), «Órdenes», then the file is
  // written; a failure of «Plan»'s thread is thrown here.
  void Finish(const std::vector<rows::ListedWarning>& warnings,
              const std::vector<rows::ProposalLine>& proposals);

 private:
  void AddWarningRows(const std::vector<rows::ListedWarning>& warnings);
  void AddPlanRows();

  std::unique_ptr<WorkbookFile> file_;
  Sheet* planets_;
  Sheet* warnings_;
  Sheet* plan_;
  Sheet* orders_;
  int16_t turnNumber_;
  rows::RowWalk planRows_;
  std::exception_ptr planFailure_;
  std::jthread planThread_;
};

}  // namespace keldran::writers::workbook
