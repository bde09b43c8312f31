#include "writers/workbook/workbook_file.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "base/trapped_error.h"
#include "support/file_bytes.h"
#include "support/program_runner.h"
#include "support/workbook_reader.h"

#ifndef _WIN32
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace keldran::writers::workbook {
namespace {
namespace fs = std::filesystem;
using ::keldran::testing::FileBytes;
using ::keldran::testing::ScratchFolder;

constexpr std::array<Column, 4> kColumns = {
    {{"nombre", 20}, {"codigo", 8}, {"colonos", 10}, {"crecimiento", 12.5}}};

// Texts a spreadsheet program would read as a formula, a number or a date,
// and one that needs escaping in XML; a figure of each format; empty cells.
void WritePlanets(WorkbookFile& book) {
  Sheet& planets = book.AddSheet("Planetas", kColumns);
  planets.Text("A\xC3\xB1o \"Nuevo\" <1>");
  planets.Text("=A1");
  planets.Number(45, NumberFormat::Integer);
  planets.Number(1.65, NumberFormat::TwoDecimals);
  planets.EndRow();
  planets.Text("007");
  planets.Text("1e3");
  planets.Empty();
  planets.Number(-2.5, NumberFormat::TwoDecimals);
  planets.EndRow();
  planets.Empty();
  planets.Text("3/4");
  planets.EndRow();
}

void WriteWorkbook(const fs::path& path) {
  WorkbookFile book(path.string());
  WritePlanets(book);
  book.AddSheet("Avisos", std::span(kColumns).first(1));
  book.Close();
}

std::vector<std::string> Entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Every cell with its type and format, the bold frozen header, the filter
// over header and rows, the widths asked for, the fixed creation time.
TEST(WorkbookFileTest, ReadBackByOpenpyxlWithTypesAndFormats) {
  const std::string missing = testing::WorkbookReaderMissing();
  if (!missing.empty()) GTEST_SKIP() << missing;
  ScratchFolder folder;
  WriteWorkbook(folder.Path() / "libro.xlsx");
  EXPECT_EQ(testing::ReadWorkbook(folder.Path() / "libro.xlsx"),
            "created 2000-01-01T00:00:00\n"
            "sheet Planetas frozen A2 filter A1:D4\n"
            "widths 20.71 8.71 10.71 13.29\n"
            "s 'nombre' General bold | s 'codigo' General bold | s 'colonos' General bold | "
            "s 'crecimiento' General bold\n"
            "s 'Año \"Nuevo\" <1>' General | s '=A1' General | n 45 0 | n 1.65 0.00\n"
            "s '007' General | s '1e3' General | None | n -2.5 0.00\n"
            "None | s '3/4' General | None | None\n"
            "sheet Avisos frozen A2 filter A1\n"
            "widths 20.71\n"
            "s 'nombre' General bold\n");
}

// A text column widens to its longest text (counted in characters, not
// bytes), up to 50; a column asked wider keeps its width.
TEST(WorkbookFileTest, ATextColumnWidensToItsLongestText) {
  const std::string missing = testing::WorkbookReaderMissing();
  if (!missing.empty()) GTEST_SKIP() << missing;
  ScratchFolder folder;
  {
    WorkbookFile book((folder.Path() / "libro.xlsx").string());
    Sheet& sheet = book.AddSheet("Planetas", kColumns);
    sheet.Text(
        "N\xC3\xBA"
        "cleo, mundos principales");  // 26 characters, 27 bytes
    sheet.Text(std::string(80, 'x'));
    sheet.Number(45, NumberFormat::Integer);
    sheet.Text("corto");
    sheet.EndRow();
    book.Close();
  }
  const std::string read = testing::ReadWorkbook(folder.Path() / "libro.xlsx");
  EXPECT_NE(read.find("widths 28.71 50.71 10.71 13.29\n"), std::string::npos) << read;
}

// The same rows give the same bytes; the library's temporary files, made
// beside the workbook, are gone once it is written or dropped, and a dropped
// workbook leaves a file as it was, or none.
TEST(WorkbookFileTest, SameRowsSameBytesAndNoTemporaryFileLeft) {
  ScratchFolder folder;
  WriteWorkbook(folder.Path() / "a.xlsx");
  WriteWorkbook(folder.Path() / "b.xlsx");
  EXPECT_EQ(FileBytes(folder.Path() / "a.xlsx"), FileBytes(folder.Path() / "b.xlsx"));
  for (const char* name : {"a.xlsx", "c.xlsx"}) {
    WorkbookFile dropped((folder.Path() / name).string());
    WritePlanets(dropped);
  }
  EXPECT_EQ(Entries(folder.Path()), (std::vector<std::string>{"a.xlsx", "b.xlsx"}));
  EXPECT_EQ(FileBytes(folder.Path() / "a.xlsx"), FileBytes(folder.Path() / "b.xlsx"))
      << "a dropped workbook is not written";
}

// Rows of every look and cell, many of them: the formats and the sheet's
// temporary file in use all along.
void WriteManyRows(Sheet& sheet, int seed) {
  for (int row = 0; row < 20'000; ++row) {
    sheet.Look(static_cast<RowLook>((row + seed) % 3));
    sheet.Text("fila " + std::to_string(row * seed));
    sheet.Number(row, NumberFormat::Integer);
    sheet.Number(row / 7.0, NumberFormat::TwoDecimals);
    sheet.Empty();
    sheet.EndRow();
  }
}

// Two sheets written on two threads at once give the workbook the same
// bytes as one after the other.
TEST(WorkbookFileTest, SheetsWrittenOnTwoThreadsAtOnceGiveTheSameBytes) {
  ScratchFolder folder;
  for (const bool together : {false, true}) {
    WorkbookFile book((folder.Path() / (together ? "b.xlsx" : "a.xlsx")).string());
    Sheet& first = book.AddSheet("Planetas", kColumns);
    Sheet& second = book.AddSheet("Plan", kColumns);
    if (together) {
      std::thread apart([&second] { WriteManyRows(second, 2); });
      WriteManyRows(first, 1);
      apart.join();
    } else {
      WriteManyRows(first, 1);
      WriteManyRows(second, 2);
    }
    book.Close();
  }
  EXPECT_EQ(FileBytes(folder.Path() / "a.xlsx"), FileBytes(folder.Path() / "b.xlsx"));
}

// The error number of a workbook that cannot be written, and nothing of the
// library's on the console.
int16_t WriteError(const fs::path& path) {
  ::testing::internal::CaptureStderr();
  int16_t number = 0;
  try {
    WriteWorkbook(path);
  } catch (const base::TrappedError& error) {
    number = error.Number();
  }
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  return number;
}

// The error number of a cell written at (row, column) of a sheet of one
// column, 0 when the sheet holds it; rows are passed over without cells.
int16_t CellError(unsigned row, unsigned column) {
  ScratchFolder folder;
  WorkbookFile book((folder.Path() / "libro.xlsx").string());
  Sheet& sheet = book.AddSheet("Planetas", std::span(kColumns).first(1));
  try {
    for (unsigned r = 1; r < row; ++r) sheet.EndRow();
    for (unsigned c = 0; c < column; ++c) sheet.Empty();
    sheet.Number(1, NumberFormat::Integer);
    sheet.EndRow();
  } catch (const base::TrappedError& error) {
    return error.Number();
  }
  return 0;
}

// A sheet holds 1,048,576 rows (the header's among them) and 16,384
// columns: a cell beyond is error 9, not a broken file.
TEST(WorkbookFileTest, ACellBeyondTheSheetsRowsOrColumnsIsErrorNine) {
  struct Case {
    unsigned row, column;
    int16_t error;
  };
  for (const Case& c :
       {Case{1'048'575, 0, 0}, Case{1'048'576, 0, 9}, Case{1, 16'383, 0}, Case{1, 16'384, 9}})
    EXPECT_EQ(CellError(c.row, c.column), c.error) << c.row << " " << c.column;
}

// A text keeps its first 32,767 characters, the most a cell holds (counted
// in characters, not bytes): one character more is cut off whole, never
// half of a character of two or three bytes.
TEST(WorkbookFileTest, ALongTextKeepsTheCellsMostCharacters) {
  const std::string missing = testing::WorkbookReaderMissing();
  if (!missing.empty()) GTEST_SKIP() << missing;
  const std::string a(32'766, 'a');
  struct Case {
    std::string text, kept;
  };
  const Case cases[] = {
      {a + "b", a + "b"},
      {a + "bc", a + "b"},
      {a + "\xC3\xB1", a + "\xC3\xB1"},              // ñ the last kept
      {a + "\xC3\xB1\xE2\x82\xAC", a + "\xC3\xB1"},  // € the first cut
      {a + "b\xE2\x82\xAC" + "c", a + "b"},
  };
  for (const Case& c : cases) {
    ScratchFolder folder;
    {
      WorkbookFile book((folder.Path() / "libro.xlsx").string());
      Sheet& sheet = book.AddSheet("Planetas", std::span(kColumns).first(1));
      sheet.Text(c.text);
      sheet.EndRow();
      book.Close();
    }
    const std::string read = testing::ReadWorkbook(folder.Path() / "libro.xlsx");
    EXPECT_NE(read.find("\ns '" + c.kept + "' General\n"), std::string::npos)
        << c.text.size() << " bytes: " << read.substr(0, 200);
  }
}

TEST(WorkbookFileTest, FolderInTheTargetsPlaceIsErrorSeventyFive) {
  ScratchFolder folder;
  fs::create_directory(folder.Path() / "libro.xlsx");
  EXPECT_EQ(WriteError(folder.Path() / "libro.xlsx"), 75);
}

TEST(WorkbookFileTest, FullDiskIsErrorSixtyOne) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  ScratchFolder folder;
  fs::create_symlink("/dev/full", folder.Path() / "libro.xlsx");
  EXPECT_EQ(WriteError(folder.Path() / "libro.xlsx"), 61);
  EXPECT_EQ(Entries(folder.Path()), std::vector<std::string>{"libro.xlsx"});
}

#ifndef _WIN32
bool WriteProcFile(const char* name, const std::string& text) {
  std::ofstream file(name);
  return static_cast<bool>(file << text << std::flush);
}

// Runs body in a child process in a user and mount namespace of its own,
// where `mounted` is a read-only bind mount, so that even root meets it.
// The child's exit status is body's, 255 when no such namespace is
// possible here.
int InReadOnlyMount(const fs::path& mounted, const std::function<int()>& body) {
  pid_t child = fork();
  if (child == 0) {
    const std::string path = mounted.string();
    const std::string uidMap = "0 " + std::to_string(getuid()) + " 1";
    const std::string gidMap = "0 " + std::to_string(getgid()) + " 1";
    bool ready =
        unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 &&
        WriteProcFile("/proc/self/setgroups", "deny") &&
        WriteProcFile("/proc/self/uid_map", uidMap) &&
        WriteProcFile("/proc/self/gid_map", gidMap) &&
        mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
        mount(nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    _exit(ready ? body() : 255);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 254;
}

// A read-only folder, and a read-only workbook in a writable one.
TEST(WorkbookFileTest, ReadOnlyFolderOrFileIsErrorSeventy) {
  ScratchFolder folder;
  fs::create_directory(folder.Path() / "solo");
  std::ofstream(folder.Path() / "libro.xlsx") << "kept";
  for (const fs::path& mounted : {folder.Path() / "solo", folder.Path() / "libro.xlsx"}) {
    const fs::path target = fs::is_directory(mounted) ? mounted / "libro.xlsx" : mounted;
    const int status = InReadOnlyMount(mounted, [&target] { return WriteError(target); });
    if (status == 255) GTEST_SKIP() << "no unprivileged mount namespace here";
    EXPECT_EQ(status, 70) << mounted;
  }
  EXPECT_EQ(FileBytes(folder.Path() / "libro.xlsx"), "kept");
  EXPECT_TRUE(fs::is_empty(folder.Path() / "solo"));
}
#endif

}  // namespace
}  // namespace keldran::writers::workbook
