/*
 * Gathers rows as comma-separated text in one buffer and passes it on in pieces. The constructor
 * only fills the buffer, so the mark and the header go out with the first piece. Finish has to
 * follow the last Add, since no destructor writes the remainder.
 */
#include "writers/sheet_file.h"

#include <string_view>

namespace keldran::writers {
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
    // A quote inside a quoted field is doubled: a"b becomes "a""b".
    if (c == '"') line += '"';
    line += c;
  }
  line += '"';
}

template <typename Fields>
void AppendRow(std::string& piece, const Fields& fields) {
  bool first = true;
  for (std::string_view field : fields) {
    if (!first) piece += ',';
    AppendField(piece, field);
    first = false;
  }
  piece += kRowEnd;
}

}  // namespace

SpreadsheetWriter::SpreadsheetWriter(platform::TextOutput& out) : out_(out) {
  // Room for a full piece and as much again, so the row that crosses the limit seldom makes the
  // string grow.
  piece_.reserve(2 * kPieceSize);
  piece_ += kByteOrderMark;
  AppendRow(piece_, kSheetColumns);
}

void SpreadsheetWriter::Add(const SheetRow& row) {
  AppendRow(piece_, row);
  // Tested after the append, so a piece ends with a whole row.
  if (piece_.size() < kPieceSize) return;
  out_.Write(piece_);
  piece_.clear();
}

void SpreadsheetWriter::Finish() {
  out_.Write(piece_);
  piece_.clear();
}

void WriteSpreadsheet(const SheetContext& context, platform::TextOutput& out) {
  SpreadsheetWriter sheet(out);
  ForEachSheetRow(context,
                  [&sheet](const SheetPlanet&, int, const SheetRow& row) { sheet.Add(row); });
  sheet.Finish();
}

}  // namespace keldran::writers
