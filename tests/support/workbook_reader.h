// Reads a workbook (.xlsx) back with Debian's /usr/bin/python3 and openpyxl,
// the reader of many players' scripts, as text to compare.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace keldran::testing {

// Why workbooks cannot be read back here, for GTEST_SKIP; "" when they can.
std::string WorkbookReaderMissing();

// The workbook as openpyxl sees it: per sheet a line "sheet NAME frozen CELL
// filter RANGE", a line "widths" of its columns' widths, then one line per
// row, its cells separated by " | ", each "None" or its type, value and
// number format, with "bold" for a bold font and "grey" for a grey one. First a line "created
// TIME".
std::string ReadWorkbook(const std::filesystem::path& path);

// Of what ReadWorkbook gives, the rows after the header of the sheet named,
// each its cells as read back ("n 128 0 bold", "s 'Norte'", "None").
std::vector<std::vector<std::string>> SheetCells(const std::string& book, const std::string& sheet);

// The workbook's first sheet against a spreadsheet file, cell for cell, the
// named columns (comma-separated) holding texts and two-decimal figures:
// "same N" (N rows) or the first difference.
std::string CompareWithSpreadsheet(const std::filesystem::path& workbook,
                                   const std::filesystem::path& spreadsheet,
                                   const std::string& textColumns, const std::string& realColumns);

// The rows of the named sheet but its header, one line each, its cells
// separated by commas: "" for an empty cell, a whole figure's digits, a
// two-decimal figure with its two decimals ("%.2f"), "s" for a text.
std::string SheetRowCodes(const std::filesystem::path& workbook, const std::string& sheet);

}  // namespace keldran::testing
