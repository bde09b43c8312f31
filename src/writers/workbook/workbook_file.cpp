#include "writers/workbook/workbook_file.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "base/trapped_error.h"
#include "platform/file_lookup.h"
#include "platform/file_writes.h"
#include "platform/report_file.h"
#include "writers/workbook/library_messages.h"

namespace keldran::writers::workbook {
namespace {

// The most characters a cell holds; a longer text (a route name of a
// megabyte, say) keeps its start rather than losing the whole workbook.
constexpr std::size_t kMostCellCharacters = 32767;

bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

std::string_view CutToCellLength(std::string_view utf8) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i)
    if (StartsCharacter(utf8[i]) && ++characters > kMostCellCharacters) return utf8.substr(0, i);
  return utf8;
}

// A text column widens to show its longest text, up to this many characters.
constexpr double kWidestTextColumn = 50;

double WidthToShow(std::string_view utf8) {
  const auto characters = std::count_if(utf8.begin(), utf8.end(), StartsCharacter);
  return std::min(static_cast<double>(characters) + 2, kWidestTextColumn);
}

// 2000-01-01 00:00:00 UTC: the creation time of every workbook, so that the
// same rows give the same bytes. The library takes 0 for "now".
constexpr time_t kCreated = 946684800;

constexpr const char* kNumberFormats[] = {"0", "0.00"};
constexpr lxw_color_t kGrey = 0x808080;

// The number for a library call that failed: the errno its file operation
// left, else an input/output error.
[[noreturn]] void ThrowLibraryFailure(int failedErrno) {
  throw base::TrappedError(failedErrno != 0 ? platform::ErrorNumberForErrno(failedErrno)
                                            : base::error_number::kInputOutput);
}

// The target opened and closed as the spreadsheet's file is, for the same
// error numbers (the library names the cause of its own failures less
// well), but without emptying it: a run that ends before the workbook is
// written leaves an older one as it was. Returns whether it made the file.
bool CheckTarget(const std::string& path) {
  std::error_code error;
  const bool existed = std::filesystem::exists(std::filesystem::path(path), error);
  platform::ReportFile target(path, platform::ReportFile::Mode::Append);
  target.Close();
  return !existed;
}

std::string FolderOf(const std::string& path) {
  std::string folder = std::filesystem::path(path).parent_path().string();
  return folder.empty() ? "." : folder;
}

}  // namespace

WorkbookFile::WorkbookFile(const std::string& path) : path_(path), folder_(FolderOf(path)) {
  madeTarget_ = CheckTarget(path);
  lxw_workbook_options options = {};
  options.constant_memory = LXW_TRUE;
  options.tmpdir = folder_.data();
  errno = 0;
  workbook_ = workbook_new_opt(path.c_str(), &options);
  if (workbook_ == nullptr) ThrowLibraryFailure(errno);
  lxw_doc_properties properties = {};
  properties.created = kCreated;
  workbook_set_properties(workbook_, &properties);
  bold_ = workbook_add_format(workbook_);
  format_set_bold(bold_);
  for (int look = 0; look < 3; ++look) AddLookFormats(static_cast<RowLook>(look));
  // Each format takes its index now: the library assigns it on first use,
  // which would race between sheets written on two threads.
  lxw_format_get_xf_index(bold_);
  for (auto& look : formats_)
    for (lxw_format* format : look)
      if (format != nullptr) lxw_format_get_xf_index(format);
}

// A plain text takes no format of its own, as the library writes it.
void WorkbookFile::AddLookFormats(RowLook look) {
  lxw_format** formats = formats_[static_cast<int>(look)];
  for (int cell = 0; cell < 3; ++cell) {
    if (look == RowLook::Plain && cell == 0) continue;
    formats[cell] = workbook_add_format(workbook_);
    if (cell > 0) format_set_num_format(formats[cell], kNumberFormats[cell - 1]);
    if (look == RowLook::Grey) format_set_font_color(formats[cell], kGrey);
    if (look == RowLook::Bold) format_set_bold(formats[cell]);
  }
}

// The library frees a workbook without closing its sheets' temporary files,
// and Windows removes such a file only once it is closed. The empty file
// the check made goes too.
WorkbookFile::~WorkbookFile() {
  if (workbook_ == nullptr) return;
  for (const std::unique_ptr<Sheet>& sheet : sheets_) {
    if (sheet->sheet_->optimize_tmpfile != nullptr) std::fclose(sheet->sheet_->optimize_tmpfile);
    sheet->sheet_->optimize_tmpfile = nullptr;
  }
  lxw_workbook_free(workbook_);
  if (madeTarget_) platform::RemoveFileQuietly(path_);
}

Sheet& WorkbookFile::AddSheet(std::string_view name, std::span<const Column> columns) {
  const std::string sheetName(name);
  errno = 0;
  lxw_worksheet* sheet = nullptr;
  {
    LibraryMessagesMuted muted;  // a temporary file that cannot be made
    sheet = workbook_add_worksheet(workbook_, sheetName.c_str());
  }
  if (sheet == nullptr) ThrowLibraryFailure(errno);
  sheets_.push_back(std::unique_ptr<Sheet>(new Sheet(*this, sheet, columns)));
  return *sheets_.back();
}

void WorkbookFile::Close() {
  if (workbook_ == nullptr) return;
  for (const std::unique_ptr<Sheet>& sheet : sheets_) sheet->Finish();
  lxw_workbook* workbook = workbook_;
  workbook_ = nullptr;
  errno = 0;
  lxw_error closed = LXW_NO_ERROR;
  {
    LibraryMessagesMuted muted;
    closed = workbook_close(workbook);
  }
  if (closed != LXW_NO_ERROR) ThrowLibraryFailure(errno);
}

Sheet::Sheet(const WorkbookFile& file, lxw_worksheet* sheet, std::span<const Column> columns)
    : file_(file), sheet_(sheet), columnCount_(static_cast<unsigned short>(columns.size())) {
  for (const Column& column : columns) {
    widths_.push_back(column.Width);
    text_.assign(column.Header);
    Check(worksheet_write_string(sheet_, row_, column_++, text_.c_str(), file_.bold_));
  }
  worksheet_freeze_panes(sheet_, 1, 0);
  EndRow();
}

void Sheet::Number(double value, NumberFormat format) {
  Check(worksheet_write_number(sheet_, row_, column_++, value,
                               file_.FormatOf(look_, 1 + static_cast<int>(format))));
}

// Written as a string cell, the text is never parsed: "=A1", "007", "1e3"
// and "3/4" stay what they are.
void Sheet::Text(std::string_view text) {
  text_.assign(CutToCellLength(text));
  if (column_ < widths_.size()) widths_[column_] = std::max(widths_[column_], WidthToShow(text_));
  Check(worksheet_write_string(sheet_, row_, column_++, text_.c_str(), file_.FormatOf(look_, 0)));
}

void Sheet::Empty() { ++column_; }

void Sheet::EndRow() {
  ++row_;
  column_ = 0;
  look_ = RowLook::Plain;
}

// The filter spans the header and every row written; the last row of the
// constant-memory mode is still open, so the range may end there.
void Sheet::Finish() {
  if (columnCount_ == 0) return;
  for (unsigned short column = 0; column < widths_.size(); ++column)
    Check(worksheet_set_column(sheet_, column, column, widths_[column], nullptr));
  Check(worksheet_autofilter(sheet_, 0, 0, row_ - 1, columnCount_ - 1));
}

// A cell the sheet cannot hold: a row beyond its 1,048,576, a column beyond
// its 16,384.
void Sheet::Check(int libraryError) {
  if (libraryError != LXW_NO_ERROR)
    throw base::TrappedError(base::error_number::kSubscriptOutOfRange);
}

}  // namespace keldran::writers::workbook
