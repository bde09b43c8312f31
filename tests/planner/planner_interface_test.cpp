// The planner's C interface, natively: its rows are the spreadsheet's, its
// settings words carry every field, and it refuses what it cannot plan.
#include "planner/planner_interface.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "analysis/figure_columns.h"
#include "planner/settings_words.h"
#include "record/planet_record.h"
#include "support/csv_table.h"
#include "support/game_folder.h"
#include "support/random_planets.h"
#include "writers/rows/cell_text.h"

namespace keldran::testing {
namespace {

using planner::OrderWord;
using planner::PlannedCell;
using planner::Refused;
using planner::SettingsWordAt;
using planner::ThisTurnWord;

// Cells in one row. The block is flat, row after row, so column c of row r is at r * kColumns + c.
constexpr std::size_t kColumns = analysis::kFigureColumnCount;

// The arguments of one call, with defaults that can be planned, so that a test changes only what
// it is about. The order of the first five members matters: the spreadsheet test fills them by
// position.
struct Call {
  std::array<std::byte, record::kPlanetRecordSize> Record =
      record::EncodePlanetRecord(MakePlanet(12));
  planner::SettingsWords Settings = planner::ToSettingsWords(rules::DefaultSettings(3));
  int32_t Race = 3;
  int32_t Turn = 45;
  int32_t Turns = 10;
  std::array<int32_t, planner::kOrderWords> Orders{};
  // Room for the longest plan accepted: 100 turns ahead and the row of the current turn.
  std::vector<PlannedCell> Cells = std::vector<PlannedCell>(101 * kColumns);

  // Returns the number of rows written, or the number of a refusal. The size passed is that of the
  // vector, so resizing Cells is enough to test the check for room.
  int32_t Rows() {
    return keldran_planner_rows(reinterpret_cast<const uint8_t*>(Record.data()), Settings.data(),
                                Race, Turn, Turns, Orders.data(), Cells.data(),
                                static_cast<int32_t>(Cells.size()));
  }
};

// Writes a planned number with the spreadsheet's own function, so both sides are rounded and
// spelled alike and can be compared as text. Text cells give an empty string here; the caller
// passes over them.
std::string CellText(const PlannedCell& planned) {
  analysis::Cell cell{static_cast<analysis::CellKind>(planned.Kind),
                      static_cast<analysis::PlanetText>(planned.Text), planned.Integer,
                      planned.Real};
  return cell.Kind == analysis::CellKind::Text ? "" : writers::rows::CellText(cell, {});
}

TEST(PlannerInterface, RowsAreTheSpreadsheetsForecastRows) {
  GameFolder game({'1', 3, 120, ""});
  std::vector<record::PlanetRecord> planets = RandomPlanets(31, 30);
  game.WritePlanets(planets);
  game.WriteSettings("NUECOL=4\r\nRATIOIMP=150\r\nRATIOMIN=80\r\nCLP=0\r\nTURNOSANALISIS=R6\r\n");
  rules::Settings settings = rules::DefaultSettings(3);
  // These must say the same as the settings file above, in the form the program holds them:
  // NUECOL=4 is kept as 400, and TURNOSANALISIS=R6 is split into the number 6 and the letter R.
  settings.NueCol = 400;
  settings.RatioImp = 150;
  settings.RatioMin = 80;
  settings.CLP = 0;
  settings.TurnosAnalisis = 6;
  settings.TurnosAnalisisMode = 'R';
  const CsvTable table = ReadCsv(game.Run("/P1 /R3 /CSV").spreadsheet);
  ASSERT_TRUE(table.wellFormed);
  for (const record::PlanetRecord& planet : planets) {
    if (planet.Owner != 3) continue;
    Call call{record::EncodePlanetRecord(planet), planner::ToSettingsWords(settings), 3, 120, 6};
    // Six turns ahead and the current one make 7 rows. This check and the one on the spreadsheet's
    // rows stop the test before the loops index either side.
    ASSERT_EQ(call.Rows(), 7);
    const std::vector<std::size_t> rows =
        table.RowsWhere("planeta", std::to_string(planet.PlanetId));
    ASSERT_EQ(rows.size(), 7u) << "planet " << planet.PlanetId;
    for (std::size_t turn = 0; turn < rows.size(); ++turn)
      for (std::size_t column = 0; column < kColumns; ++column) {
        const PlannedCell& cell = call.Cells[turn * kColumns + column];
        if (cell.Kind == static_cast<uint8_t>(analysis::CellKind::Text)) continue;
        // The same column number is used on both sides, so the figures must come first in the
        // spreadsheet and in the same order.
        EXPECT_EQ(CellText(cell), table.rows[rows[turn]][column])
            << "planet " << planet.PlanetId << ", turn " << 120 + turn << ", "
            << analysis::kFigureColumns[column];
      }
  }
}

// Five factories and a sale of 10 at a new colonist tax of 12, at T only:
// row T shows them, the turn after builds and sells nothing more, and this
// turn's outcome names them.
TEST(PlannerInterface, OrdersReachTheRowsAndThisTurnsOutcome) {
  Call call;
  call.Orders[OrderWord("colonos_impuesto_dado")] = 1;
  call.Orders[OrderWord("colonos_impuesto")] = 12;
  call.Orders[OrderWord("factorias")] = 5;
  call.Orders[OrderWord("vender_supplies")] = 10;
  call.Orders[OrderWord("solo_este_turno")] = 1;
  ASSERT_EQ(call.Rows(), 11);
  auto cell = [&call](std::size_t row, std::size_t column) {
    return call.Cells[row * kColumns + column].Integer;
  };
  constexpr std::size_t factories = analysis::FigureColumn("factorias");
  constexpr std::size_t tax = analysis::FigureColumn("colonos_impuesto");
  constexpr std::size_t supplies = analysis::FigureColumn("supplies");
  EXPECT_EQ(cell(0, factories), 25);
  EXPECT_EQ(cell(1, factories), 25);
  EXPECT_EQ(cell(10, tax), 12);
  EXPECT_EQ(cell(0, supplies), 100 - 10 - 5);
  std::array<int32_t, planner::kThisTurnWords> outcome{};
  EXPECT_EQ(
      keldran_planner_this_turn(reinterpret_cast<const uint8_t*>(call.Record.data()),
                                call.Settings.data(), 3, 45, call.Orders.data(), outcome.data()),
      0);
  std::array<int32_t, planner::kThisTurnWords> expected{};
  expected[ThisTurnWord("factorias")] = 5;
  expected[ThisTurnWord("vendidas")] = 10;
  expected[ThisTurnWord("colonos_impuesto")] = 12;
  EXPECT_EQ(outcome, expected);
}

TEST(PlannerInterface, SettingsWordsCarryEveryField) {
  rules::Settings settings{2, 3, 4, 5, 6, 7, 0, 0, 11, 12, 13, 14, 'A', 55, 65, 2'000'000, 7};
  EXPECT_EQ(planner::FromSettingsWords(planner::ToSettingsWords(settings)), settings);
  // Each at its name, as the page reads them: the build-out's targets differ here.
  planner::SettingsWords words = planner::ToSettingsWords(settings);
  EXPECT_EQ(words[SettingsWordAt("MAXMIN")], settings.MaxMin);
  EXPECT_EQ(words[SettingsWordAt("MAXFAC")], settings.MaxFac);
  EXPECT_EQ(words[SettingsWordAt("MAXDEF")], settings.MaxDef);
  EXPECT_EQ(words[SettingsWordAt("NUECOL")], settings.NueCol);
  EXPECT_EQ(words[SettingsWordAt("TURNOSANALISIS_MODO")], 'A');
  words[SettingsWordAt("NUECOL")] = 32768;
  EXPECT_FALSE(planner::FromSettingsWords(words));
  words = planner::ToSettingsWords(settings);
  words[SettingsWordAt("TURNOSANALISIS_MODO")] = 'X';
  EXPECT_FALSE(planner::FromSettingsWords(words));
  // The limits in their ranges, as the settings file takes them.
  EXPECT_EQ(planner::ToSettingsWords(settings)[SettingsWordAt("RESERVA")], 2'000'000);
  for (const auto& [name, refused] :
       {std::pair{"FELCOL", 101}, {"FELNAT", -1}, {"VALORMIN", 1001}}) {
    words = planner::ToSettingsWords(settings);
    words[planner::PositionOf(planner::kSettingsWordTable, name)] = refused;
    EXPECT_FALSE(planner::FromSettingsWords(words)) << name;
  }
}

TEST(PlannerInterface, RefusesWhatItCannotPlan) {
  struct Case {
    const char* what;
    void (*change)(Call&);
    int32_t result;
  };
  const Case cases[] = {
      {"as it is", [](Call&) {}, 11},
      {"no turns ahead at the last turn", [](Call& c) { c.Turn = 32767, c.Turns = 0; }, 1},
      {"room for the rows exactly", [](Call& c) { c.Cells.resize(11 * kColumns); }, 11},
      {"a temperature of 0", [](Call& c) { c.Record[81] = std::byte{100}; }, 11},
      {"a temperature of 100", [](Call& c) { c.Record[81] = std::byte{0}; }, 11},
      {"a settings word out of 16 bits",
       [](Call& c) { c.Settings[SettingsWordAt("MAXMIN")] = -40000; }, Refused("ajuste_fuera")},
      {"race 0", [](Call& c) { c.Race = 0; }, Refused("raza_fuera")},
      {"race 12", [](Call& c) { c.Race = 12; }, Refused("raza_fuera")},
      {"negative turns", [](Call& c) { c.Turns = -1; }, Refused("turnos_fuera")},
      {"101 turns", [](Call& c) { c.Turns = 101; }, Refused("turnos_fuera")},
      {"past turn 32,767", [](Call& c) { c.Turn = 32760, c.Turns = 8; }, Refused("turnos_fuera")},
      {"a temperature of 101",
       [](Call& c) { c.Record[81] = std::byte{0xFF}, c.Record[82] = std::byte{0xFF}; },
       Refused("temperatura_fuera")},
      {"a temperature of -1", [](Call& c) { c.Record[81] = std::byte{101}; },
       Refused("temperatura_fuera")},
      {"an order", [](Call& c) { c.Orders[OrderWord("factorias")] = 3; }, 11},
      {"a flag of 2", [](Call& c) { c.Orders[OrderWord("construir_todo")] = 2; },
       Refused("orden_fuera")},
      {"one cell short", [](Call& c) { c.Cells.resize(11 * kColumns - 1); }, Refused("sin_sitio")},
  };
  for (const Case& test : cases) {
    Call call;
    test.change(call);
    EXPECT_EQ(call.Rows(), test.result) << test.what;
  }
  Call call;
  EXPECT_EQ(keldran_planner_rows(nullptr, call.Settings.data(), 3, 45, 0, call.Orders.data(),
                                 call.Cells.data(), 100),
            Refused("bloque_nulo"));
}

}  // namespace
}  // namespace keldran::testing
