#include "support/csv_table.h"

#include <algorithm>

namespace keldran::testing {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// One field from at; at ends after its comma or its row's CR LF, and
// rowEnded tells which.
std::string NextField(std::string_view bytes, std::size_t& at, bool& rowEnded, bool& ok) {
  std::string field;
  bool quoted = at < bytes.size() && bytes[at] == '"';
  if (quoted) ++at;
  while (at < bytes.size()) {
    char c = bytes[at];
    if (quoted && c == '"') {
      if (at + 1 < bytes.size() && bytes[at + 1] == '"') {
        field += '"';
        at += 2;
        continue;
      }
      quoted = false;
      ++at;
      continue;
    }
    if (!quoted && c == ',') {
      ++at;
      rowEnded = false;
      return field;
    }
    if (!quoted && c == '\r') {
      ok = ok && bytes.substr(at, 2) == "\r\n";
      at += 2;
      rowEnded = true;
      return field;
    }
    field += c;
    ++at;
  }
  ok = false;  // the last row lacks its CR LF
  rowEnded = true;
  return field;
}

}  // namespace

std::string CsvTable::Field(std::size_t row, std::string_view column) const {
  auto found = std::find(header.begin(), header.end(), column);
  if (found == header.end() || row >= rows.size()) return "";
  std::size_t index = static_cast<std::size_t>(found - header.begin());
  return index < rows[row].size() ? rows[row][index] : "";
}

std::vector<std::size_t> CsvTable::RowsWhere(std::string_view column,
                                             std::string_view value) const {
  std::vector<std::size_t> found;
  for (std::size_t row = 0; row < rows.size(); ++row)
    if (Field(row, column) == value) found.push_back(row);
  return found;
}

CsvTable ReadCsv(std::string_view bytes) {
  CsvTable table;
  table.wellFormed = bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark;
  std::size_t at = table.wellFormed ? kByteOrderMark.size() : 0;
  std::vector<std::vector<std::string>> rows;
  while (at < bytes.size()) {
    std::vector<std::string> row;
    bool rowEnded = false;
    while (!rowEnded) row.push_back(NextField(bytes, at, rowEnded, table.wellFormed));
    rows.push_back(std::move(row));
  }
  if (rows.empty()) {
    table.wellFormed = false;
    return table;
  }
  table.header = rows.front();
  table.rows.assign(rows.begin() + 1, rows.end());
  for (const auto& row : table.rows) table.wellFormed &= row.size() == table.header.size();
  return table;
}

}  // namespace keldran::testing
