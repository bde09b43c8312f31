#include "writers/workbook/workbook_writer.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "analysis/figure_columns.h"
#include "printer/fixed_writer.h"
#include "writers/workbook/orders_sheet.h"
#include "writers/workbook/sheet_cells.h"
#include "writers/workbook/workbook_file.h"

namespace keldran::writers::workbook {
namespace {

std::array<Column, analysis::kFigureColumnCount> PlanetColumns() {
  return ColumnsOf(analysis::kFigureColumns);
}

constexpr std::array<std::string_view, 5> kWarningHeaders = {"turno", "planeta", "nombre", "aviso",
                                                             "texto"};

// A real as its two decimals show it, so the cell holds the figure the
// spreadsheet reads.
double ShownReal(double value) {
  char text[printer::kFixedNumberRoom];
  const char* end = printer::WriteFixedNumber(text, value, 2, false);
  double shown = 0;
  std::from_chars(text, end, shown);
  return shown;
}

void WriteCell(WorkbookFile& file, const analysis::Cell& cell, const rows::Utf8Texts& texts) {
  switch (cell.Kind) {
    case analysis::CellKind::Empty:
      file.Empty();
      return;
    case analysis::CellKind::Integer:
      file.Number(static_cast<double>(cell.Integer), NumberFormat::Integer);
      return;
    case analysis::CellKind::Real:
      file.Number(ShownReal(cell.Real), NumberFormat::TwoDecimals);
      return;
    case analysis::CellKind::Text:
      TextOrEmpty(file, rows::TextOf(texts, cell.Text));
      return;
  }
}

}  // namespace

WorkbookWriter::WorkbookWriter(const std::string& path, int16_t turnNumber)
    : file_(std::make_unique<WorkbookFile>(path)), turnNumber_(turnNumber) {
  const auto columns = PlanetColumns();
  file_->AddSheet("Planetas", columns);
}

WorkbookWriter::~WorkbookWriter() = default;

// Earlier turns grey, the current one bold, the forecast plain.
void WorkbookWriter::Add(const rows::RowView& row) {
  file_->Look(row.Turn < 0 ? RowLook::Grey : row.Turn == 0 ? RowLook::Bold : RowLook::Plain);
  for (const analysis::Cell& cell : row.Row) WriteCell(*file_, cell, row.Texts);
  file_->EndRow();
}

void WorkbookWriter::Finish(const std::vector<rows::ListedWarning>& warnings,
                            const rows::RowWalk& plan,
                            const std::vector<rows::ProposalLine>& proposals) {
  AddWarningSheet(warnings);
  AddPlanSheet(plan);
  AddOrdersSheet(*file_, proposals);
  file_->Close();
}

void WorkbookWriter::AddWarningSheet(const std::vector<rows::ListedWarning>& warnings) {
  std::array<Column, kWarningHeaders.size()> columns = ColumnsOf(kWarningHeaders);
  columns[2].Width = 22;  // a planet's name
  columns[4].Width = 90;  // the sentence
  file_->AddSheet("Avisos", columns);
  for (const rows::ListedWarning& listed : warnings) {
    file_->Number(turnNumber_, NumberFormat::Integer);
    if (listed.OwnPlanet) {
      file_->Number(listed.Warning.PlanetId, NumberFormat::Integer);
      file_->Text(listed.PlanetName);
    } else {  // a setting names no planet
      file_->Empty();
      file_->Empty();
    }
    file_->Text(analysis::WarningKey(listed.Warning.Kind()));
    file_->Text(listed.Sentence);
    file_->EndRow();
  }
}

// The same columns and cells as «Planetas».
void WorkbookWriter::AddPlanSheet(const rows::RowWalk& plan) {
  const auto columns = PlanetColumns();
  file_->AddSheet("Plan", columns);
  plan([this](const rows::RowView& row) { Add(row); });
}

}  // namespace keldran::writers::workbook
