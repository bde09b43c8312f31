// A spreadsheet file read back as RFC 4180 says: fields separated by commas,
// rows ended by CR LF, a field between double quotes may hold commas, line
// ends and doubled quotes. For the tests of the spreadsheet file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace keldran::testing {

struct CsvTable {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;
  bool wellFormed = true;  // every row ended by CR LF, as wide as the header

  // The field of a row under the column named column ("" if none).
  std::string Field(std::size_t row, std::string_view column) const;
  // The rows whose field under column is value.
  std::vector<std::size_t> RowsWhere(std::string_view column, std::string_view value) const;
};

// The bytes of a file without its UTF-8 byte-order mark (which it must have).
CsvTable ReadCsv(std::string_view bytes);

}  // namespace keldran::testing
