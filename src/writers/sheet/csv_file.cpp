#include "writers/sheet/csv_file.h"

#include <algorithm>
#include <array>
#include <cstring>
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

// The bytes that make a field quoted, marked in a table: every text of a
// row is looked at, byte by byte.
constexpr std::array<bool, 256> kQuotedBytes = [] {
  std::array<bool, 256> quoted{};
  for (unsigned char c : {',', '"', '\r', '\n'}) quoted[c] = true;
  return quoted;
}();

bool NeedsQuotes(std::string_view field) {
  bool quoted = false;
  for (char c : field) quoted |= kQuotedBytes[static_cast<unsigned char>(c)];
  return quoted;
}

char* WriteText(char* out, std::string_view text) {
  std::memcpy(out, text.data(), text.size());
  return out + text.size();
}

char* WriteField(char* out, std::string_view field) {
  if (!NeedsQuotes(field)) return WriteText(out, field);
  *out++ = '"';
  for (char c : field) {
    if (c == '"') *out++ = '"';
    *out++ = c;
  }
  *out++ = '"';
  return out;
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

// The most bytes a row of these texts can take: a quoted text at most
// doubles.
std::size_t RowRoom(const rows::Utf8Texts& texts) {
  std::size_t longest = 0;
  for (const std::string& text : texts) longest = std::max(longest, text.size());
  return kRowEnd.size() +
         analysis::kFigureColumnCount * (1 + std::max(rows::kNumberCellRoom, 2 * longest + 2));
}

char* WriteRow(char* out, const rows::RowView& view) {
  bool first = true;
  for (const analysis::Cell& cell : view.Row) {
    if (!first) *out++ = ',';
    first = false;
    // Only a text can hold a comma or a quote.
    if (cell.Kind == analysis::CellKind::Integer)
      out = rows::WriteInteger(out, cell.Integer);
    else if (cell.Kind == analysis::CellKind::Text)
      out = WriteField(out, rows::TextOf(view.Texts, cell.Text));
    else
      out = rows::WriteNumberCell(out, cell);
  }
  return WriteText(out, kRowEnd);
}

}  // namespace

SpreadsheetWriter::SpreadsheetWriter(platform::TextOutput& out) : out_(out) {
  piece_ += kByteOrderMark;
  AppendHeader(piece_);
  used_ = piece_.size();
  piece_.resize(2 * kPieceSize);
}

// A planet's text goes out as it is, after the piece before it: copying it
// into the piece would cost as much as writing it.
void SpreadsheetWriter::AddText(std::string_view text) {
  if (text.size() >= kPieceSize / 4) {
    out_.Write({piece_.data(), used_});
    used_ = 0;
    out_.Write(text);
    return;
  }
  if (piece_.size() - used_ < text.size()) piece_.resize(used_ + text.size());
  std::memcpy(piece_.data() + used_, text.data(), text.size());
  used_ += text.size();
  if (used_ < kPieceSize) return;
  out_.Write({piece_.data(), used_});
  used_ = 0;
}

void SpreadsheetWriter::AppendRow(std::string& text, const rows::RowView& row) {
  // Room for the longest row, made once per thread: filling it every row
  // would cost more than the row.
  thread_local std::string room;
  if (room.size() < RowRoom(row.Texts)) room.resize(RowRoom(row.Texts));
  text.append(room.data(), WriteRow(room.data(), row));
}

rows::RowText SpreadsheetWriter::Text() {
  return {[](const rows::RowView& row, std::string& text) { AppendRow(text, row); },
          [this](std::string_view text) { AddText(text); }};
}

void SpreadsheetWriter::Finish() {
  out_.Write({piece_.data(), used_});
  used_ = 0;
}

void WriteSpreadsheet(const rows::RowContext& context, platform::TextOutput& out) {
  SpreadsheetWriter sheet(out);
  const rows::RowText text = sheet.Text();
  rows::ForEachRow(context, {}, &text);
  sheet.Finish();
}

}  // namespace keldran::writers::sheet
