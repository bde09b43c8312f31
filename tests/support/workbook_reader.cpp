/*
 * Hands small Python scripts to the shell and returns what they print. Error output is joined to
 * it, so a failed script comes back as text that does not match what a test expects, not as an
 * exception. ReadWorkbook dumps a whole book, and SheetCells then cuts one sheet out of that dump
 * without running Python again. The other two calls print a shorter answer straight from the
 * workbook, so that a test need not take in every cell's description.
 */
#include "support/workbook_reader.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace keldran::testing {
namespace {

// No single quote: the script goes to the shell between single quotes.
constexpr const char* kScript = R"(
import sys, openpyxl
def cell(c):
    if c.value is None:
        return "None"
    grey = c.font.color is not None and c.font.color.rgb == "FF808080"
    return " ".join([c.data_type, repr(c.value), c.number_format] + (["bold"] if c.font.b else []) + (["grey"] if grey else []))
book = openpyxl.load_workbook(sys.argv[1])
print("created", book.properties.created.isoformat())
for sheet in book.worksheets:
    print("sheet", sheet.title, "frozen", sheet.freeze_panes, "filter", sheet.auto_filter.ref)
    print("widths", *[round(d.width, 2) for _, d in sorted(sheet.column_dimensions.items())])
    for row in sheet.iter_rows():
        print(" | ".join(cell(c) for c in row))
)";

// The first sheet against the spreadsheet file, cell for cell: a text column
// (argv[3], comma-separated) holds texts, a two-decimal column (argv[4]) and
// every other one numbers of their format, an empty field an empty cell.
constexpr const char* kCompareScript = R"(
import sys, csv, openpyxl
texts, reals = set(sys.argv[3].split(",")), set(sys.argv[4].split(","))
rows = list(csv.reader(open(sys.argv[2], newline="", encoding="utf-8-sig")))
sheet = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
cells = list(sheet.iter_rows(values_only=False))
def differs(name, field, c):
    if field == "":
        return c.value is not None
    if name in texts:
        return c.data_type != "s" or c.value != field
    fmt = "0.00" if name in reals else "0"
    return c.data_type != "n" or c.number_format != fmt or float(c.value) != float(field)
if len(cells) != len(rows):
    print("rows", len(cells), "against", len(rows)); sys.exit()
if [c.value for c in cells[0]] != rows[0]:
    print("header differs"); sys.exit()
for r in range(1, len(rows)):
    for i, name in enumerate(rows[0]):
        c = cells[r][i] if i < len(cells[r]) else None
        if c is None or differs(name, rows[r][i], c):
            print("row", r, name, repr(rows[r][i]), "cell", None if c is None else (c.data_type, c.value, c.number_format))
            sys.exit()
print("same", len(rows) - 1)
)";

// A sheet's rows, its header left out, as SheetRowCodes gives them.
constexpr const char* kRowCodesScript = R"(
import sys, openpyxl
def code(c):
    if c.value is None:
        return ""
    if c.data_type == "s":
        return "s"
    return "%.2f" % c.value if c.number_format == "0.00" else str(int(c.value))
sheet = openpyxl.load_workbook(sys.argv[1], read_only=True)[sys.argv[2]]
for row in sheet.iter_rows(min_row=2):
    print(",".join(code(c) for c in row))
)";

// The exit status is dropped, so a failure shows only in the text. A null pipe means that the
// shell could not be started; a missing python3 is told by the shell's own message instead.
std::string Output(const std::string& command) {
  std::string output;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return "cannot run python3";
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, got);
  pclose(pipe);
  return output;
}

}  // namespace

std::string WorkbookReaderMissing() {
#ifdef _WIN32
  return "Debian's /usr/bin/python3 runs on Linux only";
#else
  // Importing openpyxl tests the interpreter and the package in one go, with the same path to
  // python3 that the other calls use.
  if (std::system("/usr/bin/python3 -c 'import openpyxl' >/dev/null 2>&1") != 0)
    return "no /usr/bin/python3 with openpyxl (package python3-openpyxl)";
  return "";
#endif
}

std::string ReadWorkbook(const std::filesystem::path& path) {
  // Script and path both stand between single quotes, so the path must not hold one either. What
  // follows the script reaches it as sys.argv[1] and on.
  return Output("/usr/bin/python3 -c '" + std::string(kScript) + "' '" + path.string() + "' 2>&1");
}

std::string CompareWithSpreadsheet(const std::filesystem::path& workbook,
                                   const std::filesystem::path& spreadsheet,
                                   const std::string& textColumns, const std::string& realColumns) {
  // The order is fixed by the script: workbook, spreadsheet, text columns and two-decimal columns
  // are sys.argv[1] to sys.argv[4].
  return Output("/usr/bin/python3 -c '" + std::string(kCompareScript) + "' '" + workbook.string() +
                "' '" + spreadsheet.string() + "' '" + textColumns + "' '" + realColumns +
                "' 2>&1");
}

// Relies on the layout that kScript prints, so the two must change together. A sheet that is not
// in the book gives no rows.
std::vector<std::vector<std::string>> SheetCells(const std::string& book,
                                                 const std::string& sheet) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(book);
  std::string line;
  bool inSheet = false;
  int skip = 0;
  while (std::getline(lines, line)) {
    // Only a sheet's title line starts so: a row's line starts with "None" or a cell's type and a
    // space.
    if (line.rfind("sheet ", 0) == 0) {
      // The space after the name keeps "Total" from matching a sheet called "Totals".
      inSheet = line.rfind("sheet " + sheet + " ", 0) == 0;
      skip = 2;  // its widths, its header
      continue;
    }
    // skip counts down only inside the wanted sheet: 2 and 1 pass over two lines, and from 0 down
    // the rows are kept.
    if (!inSheet || skip-- > 0) continue;
    std::vector<std::string> cells;
    for (std::size_t start = 0;;) {
      // In "None | s 'Norte'" the mark is at 4, so the next cell starts at 7. For the last cell
      // end is npos, and substr stops at the end of the line.
      const std::size_t end = line.find(" | ", start);
      cells.push_back(line.substr(start, end - start));
      if (end == std::string::npos) break;
      start = end + 3;
    }
    rows.push_back(cells);
  }
  return rows;
}

// The script opens the book in openpyxl's read-only mode, which reads rows as they are asked for
// and so suits large sheets. An unknown sheet name gives Python's error text in place of rows.
std::string SheetRowCodes(const std::filesystem::path& workbook, const std::string& sheet) {
  return Output("/usr/bin/python3 -c '" + std::string(kRowCodesScript) + "' '" + workbook.string() +
                "' '" + sheet + "' 2>&1");
}

}  // namespace keldran::testing
