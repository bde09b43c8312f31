// The workbook library's own time for the cells of keldran's workbook: reads
// a spreadsheet file KELDRANn.CSV into memory, then writes its rows with
// libxlsxwriter alone (constant-memory mode, as keldran does) as the sheet
// «Planetas», and with --own RACE the rows of that owner a second time as a
// second sheet, the cells of «Plan». A field that reads as a number
// is a number cell ("0", or "0.00" with a decimal point), any other a text
// cell, an empty one no cell. Prints the cells and the seconds of writing.
//
//   workbook_cells FILE.CSV OUT.XLSX [--own RACE]
#include <xlsxwriter.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Row = std::vector<std::string>;

// RFC 4180 as the spreadsheet file writes it: a field is quoted only when it
// must be, its quotes doubled.
Row SplitFields(const std::string& line) {
  Row fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
      fields.back() += '"';
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

std::vector<Row> ReadRows(const char* path) {
  std::ifstream file(path, std::ios::binary);
  std::vector<Row> rows;
  std::string line;
  while (std::getline(file, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (rows.empty() && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    rows.push_back(SplitFields(line));
  }
  return rows;
}

bool IsNumber(const std::string& field, double& value) {
  if (field.empty()) return false;
  char* end = nullptr;
  value = std::strtod(field.c_str(), &end);
  return *end == '\0';
}

long WriteSheet(lxw_workbook* book, const char* name, const std::vector<Row>& rows,
                lxw_format* const formats[2]) {
  lxw_worksheet* sheet = workbook_add_worksheet(book, name);
  long cells = 0;
  for (lxw_row_t r = 0; r < rows.size(); ++r) {
    for (lxw_col_t c = 0; c < rows[r].size(); ++c) {
      const std::string& field = rows[r][c];
      double value = 0;
      if (r > 0 && IsNumber(field, value))
        worksheet_write_number(sheet, r, c, value,
                               formats[field.find('.') != std::string::npos ? 1 : 0]);
      else if (!field.empty())
        worksheet_write_string(sheet, r, c, field.c_str(), nullptr);
      cells += field.empty() ? 0 : 1;
    }
  }
  worksheet_freeze_panes(sheet, 1, 0);
  worksheet_autofilter(sheet, 0, 0, static_cast<lxw_row_t>(rows.size() - 1),
                       static_cast<lxw_col_t>(rows[0].size() - 1));
  return cells;
}

}  // namespace

#if !KELDRAN_XLSXWRITER_PRINTS
// The message hook of the library as keldran's configure builds it.
extern "C" void REprintf(const char*, ...) {}
#endif

int main(int argc, char** argv) {
  if (argc != 3 && !(argc == 5 && std::string(argv[3]) == "--own")) {
    std::fprintf(stderr, "usage: workbook_cells FILE.CSV OUT.XLSX [--own RACE]\n");
    return 2;
  }
  const std::vector<Row> rows = ReadRows(argv[1]);
  std::vector<Row> own;
  if (argc == 5) {
    own.push_back(rows[0]);
    for (std::size_t r = 1; r < rows.size(); ++r)
      if (rows[r].size() > 3 && rows[r][3] == argv[4]) own.push_back(rows[r]);
  }
  const auto start = std::chrono::steady_clock::now();
  lxw_workbook_options options = {};
  options.constant_memory = LXW_TRUE;
  lxw_workbook* book = workbook_new_opt(argv[2], &options);
  lxw_format* formats[2] = {workbook_add_format(book), workbook_add_format(book)};
  format_set_num_format(formats[0], "0");
  format_set_num_format(formats[1], "0.00");
  long cells = WriteSheet(book, "Planetas", rows, formats);
  if (!own.empty()) cells += WriteSheet(book, "Plan", own, formats);
  if (workbook_close(book) != LXW_NO_ERROR) return 1;
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::printf("%ld %.4f\n", cells, took.count());
  return 0;
}
