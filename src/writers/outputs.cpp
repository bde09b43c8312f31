#include "writers/outputs.h"

#include <optional>
#include <utility>

#include "base/trapped_error.h"
#include "platform/report_file.h"
#include "writers/rows/proposal_text.h"
#include "writers/rows/proposals.h"
#include "writers/rows/warning_list.h"
#include "writers/sheet/csv_file.h"
#include "writers/web/page_builder.h"
#include "writers/web/page_file.h"
#include "writers/workbook/workbook_writer.h"

namespace keldran::writers {
namespace {

// The workbook is written in the same walk as the spreadsheet, but its
// failure must not cut the spreadsheet short: it is held until the
// spreadsheet is complete.
class DeferredWorkbook {
 public:
  DeferredWorkbook(const std::string& name, int16_t turnNumber) {
    Guarded([&] { writer_.emplace(name, turnNumber); });
  }
  void StartPlan(rows::RowWalk plan, bool apart) {
    Guarded([&] { writer_->StartPlan(std::move(plan), apart); });
  }
  void Add(const rows::RowView& row) {
    Guarded([&] { writer_->Add(row); });
  }
  // Writes the file; the failure held, or met now, is returned.
  std::optional<base::TrappedError> Finish(const std::vector<rows::ListedWarning>& warnings,
                                           const std::vector<rows::ProposalLine>& proposals) {
    Guarded([&] { writer_->Finish(warnings, proposals); });
    return failure_;
  }

 private:
  template <typename Step>
  void Guarded(const Step& step) {
    // After the first failure every later step does nothing, so that first error is the one
    // reported.
    if (failure_) return;
    try {
      step();
    } catch (const base::TrappedError& error) {
      failure_ = error;
      // Drops the writer at once, so the remaining rows of the walk cost no workbook work.
      writer_.reset();
    }
  }

  // Once construction is over, exactly one of these two holds a value.
  std::optional<workbook::WorkbookWriter> writer_;
  std::optional<base::TrappedError> failure_;
};

// The rows of «Plan»: each plannable proposal's orders, as the search
// makes them.
rows::RowWalk PlanRows(const rows::RowContext& context, rows::ProposalRun& run) {
  return [&context, &run](const rows::RowVisitor& visit) {
    rows::ForEachPlannedRow(
        context, run.Planets(),
        [&run](std::size_t own) -> const analysis::Orders* {
          const analysis::Proposal& proposal = run.Get(own).Proposal;
          return proposal.Plannable ? &proposal.Orders : nullptr;
        },
        visit);
  };
}

}  // namespace

std::optional<base::TrappedError> WriteSheetOutputs(const rows::RowContext& context,
                                                    const SheetOutputNames& names) {
  if (names.Spreadsheet.empty() && names.Workbook.empty() && names.WebPage.empty()) return {};
  // The search runs on the other cores while «Planetas» is written, and
  // «Plan» with it; the workbook, which waits for it, goes first.
  std::optional<rows::ProposalRun> proposals;
  if (!names.Workbook.empty() || !names.WebPage.empty()) proposals.emplace(context);
  std::optional<platform::ReportFile> sheetFile;
  std::optional<sheet::SpreadsheetWriter> sheet;
  std::optional<DeferredWorkbook> book;
  std::optional<web::WebPageModelBuilder> page;
  rows::WarningCollector warnings(context);
  if (!names.Spreadsheet.empty()) {
    sheetFile.emplace(names.Spreadsheet, platform::ReportFile::Mode::Create);
    sheet.emplace(*sheetFile);
  }
  if (!names.Workbook.empty()) {
    book.emplace(names.Workbook, context.Game.TurnNumber);
    book->StartPlan(PlanRows(context, *proposals), context.Threads > 1);
  }
  if (!names.WebPage.empty()) page.emplace(context, names.GameId);
  // The spreadsheet's rows are formatted on the walk's threads; the others
  // take the rows here.
  std::optional<rows::RowText> sheetText;
  if (sheet) sheetText = sheet->Text();
  rows::RowVisitor visit;
  if (book || page)
    visit = [&](const rows::RowView& row) {
      if (book) book->Add(row);
      if (page) page->Add(row);
      warnings.Add(row);  // the spreadsheet lists none
    };
  rows::ForEachRow(context, visit, sheetText ? &*sheetText : nullptr);
  if (sheet) {
    sheet->Finish();
    sheetFile->Close();
  }
  const std::vector<rows::ListedWarning> listed = warnings.Finish();
  std::optional<base::TrappedError> workbookFailure;
  if (book) workbookFailure = book->Finish(listed, rows::ProposalLines(context, *proposals));
  if (page) web::WriteWebPageFile(page->Finish(listed, proposals->Wait()), names.WebPage);
  return workbookFailure;
}

}  // namespace keldran::writers
