// Whole runs with /XLS: the workbook holds the spreadsheet's rows as typed
// cells and the warnings, the same game gives the same bytes, and a
// workbook that cannot be written is a numbered error after the spreadsheet.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "analysis/figure_columns.h"
#include "rules/cp850.h"
#include "support/file_bytes.h"
#include "support/game_folder.h"
#include "support/workbook_reader.h"
#include "tools/sample_game.h"

namespace keldran::testing {
namespace {
namespace fs = std::filesystem;
using rules::operator""_cp850;

std::string ColumnsOfKind(analysis::ColumnKind kind) {
  std::string names;
  for (std::size_t i = 0; i < analysis::kFigureColumnCount; ++i)
    if (analysis::kColumnKinds[i] == kind) names += std::string(analysis::kFigureColumns[i]) + ",";
  return names;
}

std::string CompareWithTheSpreadsheet(const GameFolder& game) {
  return CompareWithSpreadsheet(game.Path() / "KELDRAN1.XLSX", game.Path() / "KELDRAN1.CSV",
                                ColumnsOfKind(analysis::ColumnKind::Text),
                                ColumnsOfKind(analysis::ColumnKind::Real));
}

TEST(WorkbookRunTest, SampleGameSheetIsTheSpreadsheetCellForCell) {
  if (const std::string missing = WorkbookReaderMissing(); !missing.empty())
    GTEST_SKIP() << missing;
  GameFolder game;
  ASSERT_TRUE(tools::WriteSampleGame(game.Path()));
  const RunResult run = game.Run("/P1 /R3 /DJPARTIDA /CSV /XLS");
  ASSERT_EQ(run.exitStatus, 0) << run.console;
  EXPECT_EQ(CompareWithTheSpreadsheet(game), "same 269\n");
  const std::string book = ReadWorkbook(game.Path() / "KELDRAN1.XLSX");
  EXPECT_NE(book.find("sheet Planetas frozen A2 filter A1:CE270"), std::string::npos) << book;
  EXPECT_NE(book.find("sheet Avisos frozen A2 filter A1:E"), std::string::npos) << book;
  EXPECT_EQ(book.find("uplies"), std::string::npos) << "«supplies», whatever the report says";
}

// What a spreadsheet program would take for a formula, a number or a date,
// and texts that need escaping, arrive as the texts they are.
TEST(WorkbookRunTest, TextsStayTextsWhateverTheyLookLike) {
  if (const std::string missing = WorkbookReaderMissing(); !missing.empty())
    GTEST_SKIP() << missing;
  GameFolder game;
  std::vector<std::string> names = DefaultPlanetNames();
  names[0] = "=A1";
  names[1] = "Dos \"comillas\" <b>";
  names[2] = std::string("Año 3/4"_cp850);
  game.WritePlanetNames(names);
  record::PlanetRecord zeros = MakePlanet(1), exponent = MakePlanet(2), date = MakePlanet(3, 5);
  zeros.FriendlyCode = {'0', '0', '7'};
  exponent.FriendlyCode = {'1', 'e', '3'};
  date.FriendlyCode = {'3', '/', '4'};
  game.WritePlanets({zeros, exponent, date});
  game.WriteRoutes("\"=SUM(A1:A9)\", 001 002\r\n");
  ASSERT_EQ(game.Run("/P1 /R3 /CSV /XLS").exitStatus, 0);
  EXPECT_EQ(CompareWithTheSpreadsheet(game), "same 23\n");
  const std::string book = ReadWorkbook(game.Path() / "KELDRAN1.XLSX");
  for (const char* text : {"s '=A1'", "s '007'", "s '1e3'", "s '3/4'", "s '=SUM(A1:A9)'",
                           "s 'Dos \"comillas\" <b>'", "s 'Año 3/4'"})
    EXPECT_NE(book.find(text), std::string::npos) << text;
}

// An earlier turn's row is grey, the current turn's bold (a planet of others'
// too), the forecast plain; the cells keep their values and formats.
TEST(WorkbookRunTest, PlanetRowsAreStyledByWhatTheyAre) {
  if (const std::string missing = WorkbookReaderMissing(); !missing.empty())
    GTEST_SKIP() << missing;
  GameFolder game;
  game.WritePlanets({MakePlanet(1), MakePlanet(2, 4)});
  ASSERT_EQ(game.Run("/P1 /R3 /XLS").exitStatus, 0);
  game.WriteGameStatus(46);
  ASSERT_EQ(game.Run("/P1 /R3 /CSV /XLS").exitStatus, 0);
  EXPECT_EQ(CompareWithTheSpreadsheet(game), "same 13\n");
  const auto rows = SheetCells(ReadWorkbook(game.Path() / "KELDRAN1.XLSX"), "Planetas");
  ASSERT_EQ(rows.size(), 13u);  // planet 2 at 46, then planet 1 at 45, 46 and ten ahead
  struct Case {
    std::size_t row;
    std::string turn, look;
  };
  for (const Case& c : {Case{0, "46", " bold"}, Case{1, "45", " grey"}, Case{2, "46", " bold"},
                        Case{3, "47", ""}, Case{12, "56", ""}}) {
    EXPECT_EQ(rows[c.row][0], "n " + c.turn + " 0" + c.look) << c.row;
    for (const std::string& cell : rows[c.row]) {
      if (cell == "None") continue;
      const bool grey = cell.ends_with(" grey"), bold = cell.ends_with(" bold");
      EXPECT_EQ(grey ? " grey" : bold ? " bold" : "", c.look) << c.row << ": " << cell;
    }
  }
}

TEST(WorkbookRunTest, TheSameGameGivesTheSameBytes) {
  GameFolder game;
  ASSERT_TRUE(tools::WriteSampleGame(game.Path()));
  ASSERT_EQ(game.Run("/P1 /R3 /DJPARTIDA /XLS").exitStatus, 0);
  const std::string first = FileBytes(game.Path() / "KELDRAN1.XLSX");
  ASSERT_EQ(game.Run("/P1 /R3 /DJPARTIDA /XLS").exitStatus, 0);
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(FileBytes(game.Path() / "KELDRAN1.XLSX"), first);
}

// The spreadsheet is complete, and the page and the turn memory, which come
// after, are written all the same: the run ends with the workbook's error.
TEST(WorkbookRunTest, UnwritableWorkbookIsANumberedErrorOnceThePageAndStoreAreWritten) {
  GameFolder game;
  game.WritePlanets({MakePlanet(1), MakePlanet(2, 4)});
  const RunResult plain = game.Run("/P1 /R3 /CSV /WEB");
  const std::string plainPage = FileBytes(game.Path() / "KELDRAN1.HTM");
  const fs::path kept = game.Path() / "KELDRAN1.HIS" / "PDATA3.00045";
  ASSERT_TRUE(fs::exists(kept));
  struct Case {
    std::string name;
    std::function<void()> spoil;
    std::string error;
  };
  std::vector<Case> cases = {
      {"a folder in its place", [&] { game.MakeDirectory("KELDRAN1.XLSX"); },
       "Error N\xA7 :  75 Acceso a Fichero"},
  };
  if (fs::exists("/dev/full"))
    cases.push_back({"a full disk",
                     [&] {
                       fs::remove_all(game.Path() / "KELDRAN1.XLSX");
                       fs::create_symlink("/dev/full", game.Path() / "KELDRAN1.XLSX");
                     },
                     "Error N\xA7 :  61 Disco Lleno."});
  for (const Case& c : cases) {
    c.spoil();
    game.WriteFile("KELDRAN1.HTM", "old page");
    fs::remove_all(game.Path() / "KELDRAN1.HIS");
    const RunResult run = game.Run("/P1 /R3 /CSV /XLS /WEB");
    EXPECT_EQ(run.exitStatus, 1) << c.name;
    EXPECT_EQ(run.report, plain.report) << c.name;
    EXPECT_EQ(run.spreadsheet, plain.spreadsheet) << c.name;
    EXPECT_NE(run.console.find(c.error), std::string::npos) << c.name << "\n" << run.console;
    EXPECT_EQ(FileBytes(game.Path() / "KELDRAN1.HTM"), plainPage) << c.name;
    EXPECT_TRUE(fs::exists(kept)) << c.name;
  }
}

// A spreadsheet that fails (a full disk) ends the run before the workbook is
// written: an older workbook stays as it was, and none is left otherwise.
TEST(WorkbookRunTest, ARunEndingAtTheSpreadsheetLeavesTheWorkbookAsItWas) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  GameFolder game;
  game.WritePlanets({MakePlanet(1)});
  fs::create_symlink("/dev/full", game.Path() / "KELDRAN1.CSV");
  EXPECT_EQ(game.Run("/P1 /R3 /CSV /XLS").exitStatus, 1);
  EXPECT_FALSE(fs::exists(game.Path() / "KELDRAN1.XLSX"));
  game.WriteFile("KELDRAN1.XLSX", "old workbook");
  EXPECT_EQ(game.Run("/P1 /R3 /CSV /XLS").exitStatus, 1);
  EXPECT_EQ(FileBytes(game.Path() / "KELDRAN1.XLSX"), "old workbook");
}

}  // namespace
}  // namespace keldran::testing
