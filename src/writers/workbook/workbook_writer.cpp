#include "writers/workbook/workbook_writer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <system_error>
#include <utility>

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
  // The value goes through text and back, so digits beyond the second decimal are lost. from_chars
  // ignores the locale but skips no leading blanks; shown stays 0 if nothing can be read.
  char text[printer::kFixedNumberRoom];
  const char* end = printer::WriteFixedNumber(text, value, 2, false);
  double shown = 0;
  std::from_chars(text, end, shown);
  return shown;
}

void WriteCell(Sheet& file, const analysis::Cell& cell, const rows::Utf8Texts& texts) {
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

// Earlier turns grey, the current one bold, the forecast plain.
void AddRow(Sheet& sheet, const rows::RowView& row) {
  sheet.Look(row.Turn < 0 ? RowLook::Grey : row.Turn == 0 ? RowLook::Bold : RowLook::Plain);
  for (const analysis::Cell& cell : row.Row) WriteCell(sheet, cell, row.Texts);
  sheet.EndRow();
}

std::array<Column, kWarningHeaders.size()> WarningColumns() {
  std::array<Column, kWarningHeaders.size()> columns = ColumnsOf(kWarningHeaders);
  columns[2].Width = 22;  // a planet's name
  columns[4].Width = 90;  // the sentence
  return columns;
}

}  // namespace

// The sheets in their order, all of them at once: «Plan» may be written
// before «Avisos».
WorkbookWriter::WorkbookWriter(const std::string& path, int16_t turnNumber)
    : file_(std::make_unique<WorkbookFile>(path)),
      planets_(&file_->AddSheet("Planetas", PlanetColumns())),
      warnings_(&file_->AddSheet("Avisos", WarningColumns())),
      plan_(&file_->AddSheet("Plan", PlanetColumns())),
      orders_(&file_->AddSheet("Órdenes", OrderColumns())),
      turnNumber_(turnNumber) {}

// Defined here, where WorkbookFile is a complete type, as the unique_ptr needs for deleting it.
WorkbookWriter::~WorkbookWriter() = default;

void WorkbookWriter::StartPlan(rows::RowWalk plan, bool apart) {
  planRows_ = std::move(plan);
  if (!apart) return;
  try {
    planThread_ = std::jthread([this] {
      try {
        AddPlanRows();
      } catch (...) {
        planFailure_ = std::current_exception();
      }
    });
  } catch (const std::system_error&) {
    // No thread to give: Finish writes «Plan» after «Planetas».
  }
}

void WorkbookWriter::Add(const rows::RowView& row) { AddRow(*planets_, row); }

void WorkbookWriter::Finish(const std::vector<rows::ListedWarning>& warnings,
                            const std::vector<rows::ProposalLine>& proposals) {
  AddWarningRows(warnings);
  if (planThread_.joinable())
    planThread_.join();
  else
    AddPlanRows();
  if (planFailure_) std::rethrow_exception(planFailure_);
  AddOrderRows(*orders_, proposals);
  file_->Close();
}

void WorkbookWriter::AddWarningRows(const std::vector<rows::ListedWarning>& warnings) {
  for (const rows::ListedWarning& listed : warnings) {
    Integer(*warnings_, turnNumber_);
    if (listed.OwnPlanet) {
      Integer(*warnings_, listed.Warning.PlanetId);
      warnings_->Text(listed.PlanetName);
    } else {  // a setting names no planet
      warnings_->Empty();
      warnings_->Empty();
    }
    warnings_->Text(analysis::WarningKey(listed.Warning.Kind()));
    warnings_->Text(listed.Sentence);
    warnings_->EndRow();
  }
}

void WorkbookWriter::AddPlanRows() {
  if (planRows_) planRows_([this](const rows::RowView& row) { AddRow(*plan_, row); });
}

}  // namespace keldran::writers::workbook
