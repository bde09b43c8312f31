// Whole runs with /XLS: the sheet «Construcción» holds the player's planets
// with every structure built up to the smaller of its limit and its target.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/figure_columns.h"
#include "support/file_bytes.h"
#include "support/game_folder.h"
#include "support/workbook_reader.h"
#include "tools/sample_game.h"

namespace keldran::testing {
namespace {

using Cells = std::vector<std::string>;

// The rows after the header of the sheet named, each as its cells read back
// ("n 128 0", "s 'Norte'", "None"), without the looks of a row ("bold",
// "grey"), which only «Planetas» has.
std::vector<Cells> SheetRows(const std::string& book, const std::string& sheet) {
  std::vector<Cells> rows = SheetCells(book, sheet);
  for (Cells& cells : rows)
    for (std::string& cell : cells)
      for (const std::string look : {" grey", " bold"})
        if (cell.ends_with(look)) cell.resize(cell.size() - look.size());
  return rows;
}

// The figure of a number cell: "n 128 0" gives 128.
long Figure(const Cells& row, std::size_t column) {
  std::istringstream cell(row.at(column));
  std::string type;
  long value = 0;
  cell >> type >> value;
  return type == "n" ? value : -999'999;
}

std::string RunAndReadWorkbook(GameFolder& game) {
  const RunResult run = game.Run("/P1 /R3 /DJPARTIDA /XLS");
  EXPECT_EQ(run.exitStatus, 0) << run.console;
  return ReadWorkbook(game.Path() / "KELDRAN1.XLSX");
}

struct BuiltRow {
  long planet, turn, factories, mines, defenses, megacredits, supplies;
};

// The sample game (MAXFAC, MAXMIN, MAXDEF 999: the limits are the targets).
// Each turn the record's MCs and supplies pay for factories (3 MCs, 1
// supply), then mines (4), then defences (10), each up to its limit.
//
// Planet 12, 900 clans: limits 128 factories, 226 mines, 79 defences.
//   45: 50 F, 60 M, 15 D, 350 MCs, 140 S. 78 F for 234 MCs -> 116 MCs, 62 S;
//       116 / 4 = 29 M -> 0 MCs, 33 S; no D.
//   46: 0 + 5 + 24 (both taxes) = 29 MCs, 33 + 128 new = 161 S; 920 clans:
//       limits 129 F, 227 M. 1 F -> 26 MCs, 160 S; 6 M -> 2 MCs, 154 S.
//   47: 2 + 6 + 24 = 32 MCs, 154 + 129 = 283 S; 941 clans: 129 F, 227 M.
//       No F; 8 M -> 0 MCs, 275 S.
// Planet 300, 2,600 clans, untaxed: limits 150 F, 249 M, 100 D.
//   45: 110 F, 200 M, 30 D, 600 MCs, 450 S. 40 F -> 480 MCs, 410 S; 49 M
//       -> 284 MCs, 361 S; 28 D -> 4 MCs, 333 S.
//   46: 4 MCs, 333 + 150 = 483 S; 2,676 clans: 151 F, 250 M, 101 D. 1 F
//       -> 1 MC, 482 S; no M (4 MCs each).
//   47: 1 MC, 482 + 151 = 633 S; 2,755 clans: 152 F. Nothing.
constexpr BuiltRow kBuiltByHand[] = {
    {12, 45, 128, 89, 15, 0, 33},    {12, 46, 129, 95, 15, 2, 154},
    {12, 47, 129, 103, 15, 0, 275},  {300, 45, 150, 249, 58, 4, 333},
    {300, 46, 151, 249, 58, 1, 482}, {300, 47, 151, 249, 58, 1, 633},
};

TEST(BuildOutSheetRunTest, SampleGameRowsAreTheBuildOutComputedByHand) {
  if (const std::string missing = WorkbookReaderMissing(); !missing.empty())
    GTEST_SKIP() << missing;
  GameFolder game;
  ASSERT_TRUE(tools::WriteSampleGame(game.Path()));
  const std::string book = RunAndReadWorkbook(game);
  ASSERT_NE(book.find("sheet Avisos "), std::string::npos) << book;
  // After «Avisos»: 23 planets of the player, 11 turns each.
  EXPECT_NE(book.find("sheet Construcción frozen A2 filter A1:CE254\n", book.find("sheet Avisos")),
            std::string::npos);
  const std::vector<Cells> rows = SheetRows(book, "Construcción");
  ASSERT_EQ(rows.size(), 253u);
  using analysis::FigureColumn;
  for (const BuiltRow& expected : kBuiltByHand) {
    auto row = std::find_if(rows.begin(), rows.end(), [&](const Cells& cells) {
      return Figure(cells, FigureColumn("planeta")) == expected.planet &&
             Figure(cells, FigureColumn("turno")) == expected.turn;
    });
    ASSERT_NE(row, rows.end()) << expected.planet << " at " << expected.turn;
    SCOPED_TRACE(::testing::Message() << "planet " << expected.planet << " at " << expected.turn);
    EXPECT_EQ(Figure(*row, FigureColumn("factorias")), expected.factories);
    EXPECT_EQ(Figure(*row, FigureColumn("minas")), expected.mines);
    EXPECT_EQ(Figure(*row, FigureColumn("defensas")), expected.defenses);
    EXPECT_EQ(Figure(*row, FigureColumn("mc")), expected.megacredits);
    EXPECT_EQ(Figure(*row, FigureColumn("supplies")), expected.supplies);
  }
}

// With every target at 0 nothing is built: the sheet is the player's rows of
// «Planetas», cell for cell and of the same types.
TEST(BuildOutSheetRunTest, TargetsOfZeroGiveThePlayersRowsOfThePlanetsSheet) {
  if (const std::string missing = WorkbookReaderMissing(); !missing.empty())
    GTEST_SKIP() << missing;
  GameFolder game;
  ASSERT_TRUE(tools::WriteSampleGame(game.Path()));
  std::string settings = FileBytes(game.Path() / "KELDRAN1.INI");
  for (const std::string key : {"MAXMIN=", "MAXFAC=", "MAXDEF="})
    settings.replace(settings.find(key + "999"), key.size() + 3, key + "0");
  game.WriteFile("KELDRAN1.INI", settings);
  const std::string book = RunAndReadWorkbook(game);
  std::vector<Cells> own;
  for (const Cells& row : SheetRows(book, "Planetas"))
    if (row.at(analysis::FigureColumn("propietario")) == "n 3 0") own.push_back(row);
  ASSERT_EQ(own.size(), 253u);
  EXPECT_EQ(SheetRows(book, "Construcción"), own);
}

}  // namespace
}  // namespace keldran::testing
