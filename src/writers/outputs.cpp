#include "writers/outputs.h"

#include <optional>

#include "platform/report_file.h"
#include "writers/sheet/csv_file.h"
#include "writers/web/page_builder.h"
#include "writers/web/page_file.h"

namespace keldran::writers {

void WriteSheetOutputs(const rows::RowContext& context, const SheetOutputNames& names) {
  if (names.Spreadsheet.empty() && names.WebPage.empty()) return;
  std::optional<platform::ReportFile> sheetFile;
  std::optional<sheet::SpreadsheetWriter> sheet;
  std::optional<web::WebPageModelBuilder> page;
  if (!names.Spreadsheet.empty()) {
    sheetFile.emplace(names.Spreadsheet, platform::ReportFile::Mode::Create);
    sheet.emplace(*sheetFile);
  }
  if (!names.WebPage.empty()) page.emplace(context, names.GameId);
  rows::ForEachRow(context, [&](const rows::RowView& row) {
    if (sheet) sheet->Add(row);
    if (page) page->Add(row);
  });
  if (sheet) {
    sheet->Finish();
    sheetFile->Close();
  }
  if (page) web::WriteWebPageFile(page->Finish(), names.WebPage);
}

}  // namespace keldran::writers
