#include "writers/sheet/csv_file.h"

#include <string_view>

#include "writers/rows/cell_text.h"

namespace keldran::writers::sheet {
namespace {

// UTF-8's byte-order mark: spreadsheet programs on Windows read the
// accents by it.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kRowEnd = "\r\n";
// Rows are gathered into pieces of about this size before they are written.
constexpr std::size_t kPieceSize = 64 * 1024;

bool NeedsQuotes(std::string_view field) {
  for (char c : field)
    if (c == ',' || c == '"' || c == '\r' || c == '\n') return true;
  return false;
}

void AppendField(std::string& line, std::string_view field) {
  if (!NeedsQuotes(field)) {
    line += field;
    return;
  }
  line += '"';
  for (char c : field) {
    if (c == '"') line += '"';
    line += c;
  }
  line += '"';
}

void AppendHeader(std::string& piece) {
  bool first = true;
  for (std::string_view name : analysis::kFigureColumns) {
    if (!first) piece += ',';
    first = false;
    piece += name;
  }
  piece += kRowEnd;
}

void AppendRow(std::string& piece, const rows::RowView& view) {
  bool first = true;
  for (const analysis::Cell& cell : view.Row) {
    if (!first) piece += ',';
    first = false;
    // Only a text can hold a comma or a quote.
    if (cell.Kind == analysis::CellKind::Text)
      AppendField(piece, rows::TextOf(view.Texts, cell.Text));
    else
      rows::AppendCellText(piece, cell, view.Texts);
  }
  piece += kRowEnd;
}

}  // namespace

SpreadsheetWriter::SpreadsheetWriter(platform::TextOutput& out) : out_(out) {
  piece_.reserve(2 * kPieceSize);
  piece_ += kByteOrderMark;
  AppendHeader(piece_);
}

void SpreadsheetWriter::Add(const rows::RowView& row) {
  AppendRow(piece_, row);
  if (piece_.size() < kPieceSize) return;
  out_.Write(piece_);
  piece_.clear();
}

void SpreadsheetWriter::Finish() {
  out_.Write(piece_);
  piece_.clear();
}

void WriteSpreadsheet(const rows::RowContext& context, platform::TextOutput& out) {
  SpreadsheetWriter sheet(out);
  rows::ForEachRow(context, [&sheet](const rows::RowView& row) { sheet.Add(row); });
  sheet.Finish();
}

}  // namespace keldran::writers::sheet
