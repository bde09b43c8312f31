// A workbook file (.xlsx) written through libxlsxwriter, sheet by sheet and
// row by row: numbers with their format, texts that stay texts, empty cells.
//
// The library runs in its constant-memory mode: each row goes to a temporary
// file in the target's folder as soon as the next one starts, so memory does
// not grow with the cells. The target is checked, and every failure reported,
// with the spreadsheet file's error numbers; the library's own messages never
// reach the console.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

namespace keldran::writers::workbook {

enum class NumberFormat {
  Integer,     // "0"
  TwoDecimals  // "0.00"
};

// How a row looks, whatever its cells hold: plain, grey (an earlier turn's)
// or bold (the current turn's).
enum class RowLook { Plain, Grey, Bold };

// A column of a sheet: its header and its width in characters.
struct Column {
  std::string_view Header;
  double Width = 0;
};

class WorkbookFile;

// One sheet being written: its header row in bold, frozen, then its rows.
// Sheets of one workbook may be written on different threads at once, each
// sheet by one thread.
class Sheet {
 public:
  // The cells of the current row, left to right, texts in UTF-8. A text is
  // never read as a formula, a number or a date.
  void Number(double value, NumberFormat format);
  void Text(std::string_view text);
  void Empty();
  // The look of the current row's cells from here to its end.
  void Look(RowLook look) { look_ = look; }
  void EndRow();

 private:
  friend class WorkbookFile;
  Sheet(const WorkbookFile& file, lxw_worksheet* sheet, std::span<const Column> columns);
  // Its column widths (a text column widens to its longest text, up to a
  // limit) and the filter over its data.
  void Finish();
  void Check(int libraryError);

  const WorkbookFile& file_;
  lxw_worksheet* sheet_;
  RowLook look_ = RowLook::Plain;
  std::string text_;
  unsigned row_ = 0;
  unsigned short column_ = 0;
  unsigned short columnCount_ = 0;
  std::vector<double> widths_;
};

class WorkbookFile {
 public:
  // Opens the workbook to be written at path, replacing a file of that name;
  // a target that cannot be written throws TrappedError with its number.
  explicit WorkbookFile(const std::string& path);
  // A workbook not closed is dropped: no file is written, no temporary left.
  ~WorkbookFile();
  WorkbookFile(const WorkbookFile&) = delete;
  WorkbookFile& operator=(const WorkbookFile&) = delete;

  // Adds a sheet after those added before; its rows may be written at any
  // time until the file is closed. The name is valid for a sheet (at most
  // 31 characters, none of []:*?/\).
  Sheet& AddSheet(std::string_view name, std::span<const Column> columns);

  // Finishes every sheet and writes the file; a failure (a full disk)
  // throws TrappedError.
  void Close();

 private:
  friend class Sheet;
  void AddLookFormats(RowLook look);
  lxw_format* FormatOf(RowLook look, int cell) const {
    return formats_[static_cast<int>(look)][cell];
  }

  lxw_workbook* workbook_ = nullptr;
  std::vector<std::unique_ptr<Sheet>> sheets_;
  lxw_format* bold_ = nullptr;
  // By look, then by cell: a text, then each NumberFormat.
  lxw_format* formats_[3][3] = {};
  std::string path_;
  bool madeTarget_ = false;  // by the target's check: removed if nothing is written
  std::string folder_;
};

}  // namespace keldran::writers::workbook
