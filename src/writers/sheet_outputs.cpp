/*
 * Writes the spreadsheet, the web page or both from a single walk over the rows; an empty name
 * leaves that output out, and with both empty the walk is not made.
 */
#include "writers/sheet_outputs.h"

#include <optional>

#include "platform/report_file.h"
#include "writers/sheet_file.h"
#include "writers/web_page_file.h"

namespace keldran::writers {

void WriteSheetOutputs(const SheetContext& context, const SheetOutputNames& names) {
  if (names.Spreadsheet.empty() && names.WebPage.empty()) return;
  std::optional<platform::ReportFile> sheetFile;
  std::optional<SpreadsheetWriter> sheet;
  std::optional<WebPageModelBuilder> page;
  if (!names.Spreadsheet.empty()) {
    sheetFile.emplace(names.Spreadsheet, platform::ReportFile::Mode::Create);
    // The writer keeps a reference to the file, so the file is declared first and destroyed last.
    sheet.emplace(*sheetFile);
  }
  if (!names.WebPage.empty()) page.emplace(context, names.GameId);
  ForEachSheetRow(context, [&](const SheetPlanet& entry, int turn, const SheetRow& row) {
    if (sheet) sheet->Add(row);
    if (page) page->Add(entry, turn, row);
  });
  if (sheet) {
    // Finish still writes to the file, so it comes before Close.
    sheet->Finish();
    sheetFile->Close();
  }
  if (page) WriteWebPageFile(page->Finish(), names.WebPage);
}

}  // namespace keldran::writers
