/*
 * Writes a small game as a CSV spreadsheet into memory and checks the bytes or, read back through
 * ReadCsv, the fields by column name. SmallGame supplies the game, routes and settings; a test
 * fills in its planets and then calls Bytes(), which writes the whole file anew. The tests cover
 * the header, the order of the rows, the quoting of texts, empty fields and the starbase flag.
 */
#include "writers/sheet/csv_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/figure_columns.h"
#include "rules/cp850.h"
#include "support/csv_table.h"
#include "support/game_folder.h"

namespace keldran::writers::sheet {
namespace {
using rules::operator""_cp850;
using ::keldran::testing::MakePlanet;
using ::keldran::testing::ReadCsv;

constexpr int16_t kPlayer = 3;

// Turn 45 with a forecast of two turns: an own planet gets three rows, for turns 45, 46 and 47.
struct SmallGame {
  gamedata::GameData game;
  gamedata::RouteTable routes;
  rules::Settings settings;

  SmallGame() {
    game.TurnNumber = 45;
    settings.TurnosAnalisisMode = 'R';
    settings.TurnosAnalisis = 2;
  }
  std::string Bytes() {
    platform::MemoryOutput out;
    WriteSpreadsheet({game, routes, settings, kPlayer}, out);
    return out.Bytes();
  }
};

std::string Header() {
  // The UTF-8 byte order mark, which stands once at the start of the file, before the first column
  // name.
  std::string header = "\xEF\xBB\xBF";
  for (std::string_view column : analysis::kFigureColumns) header += std::string(column) + ",";
  // The loop leaves a comma after the last column; turning it into the CR lets the LF below
  // complete the line end.
  header.back() = '\r';
  return header + "\n";
}

TEST(SheetFileTest, WithoutFullBlocksOnlyTheMarkAndTheHeader) {
  SmallGame small;
  EXPECT_EQ(small.Bytes(), Header());
  // The number of columns is pinned, so adding or removing one has to be matched here.
  EXPECT_EQ(analysis::kFigureColumnCount, 83u);
  EXPECT_EQ(analysis::kFigureColumns[analysis::FigureColumn("molybdenum_agotamiento_max")],
            "molybdenum_agotamiento_max");
}

// Planets of others first, then the player's in the order of their first
// block, each followed by its forecast; a planet listed again is not repeated.
TEST(SheetFileTest, RowsInTheReportsOrderWithTheForecastOfOwnPlanets) {
  SmallGame small;
  small.game.PlanetTable = {MakePlanet(5), MakePlanet(9, 4), MakePlanet(12), MakePlanet(20)};
  // The route visits 12 before 5, against the order of the planet table, and names 12 twice.
  small.routes = gamedata::ParseRoutes("Sur, 012 005 012\r\n");
  const testing::CsvTable table = ReadCsv(small.Bytes());
  ASSERT_TRUE(table.wellFormed);
  std::vector<std::string> order;
  for (std::size_t row = 0; row < table.rows.size(); ++row)
    order.push_back(table.Field(row, "planeta") + "/" + table.Field(row, "turno") + "/" +
                    table.Field(row, "ruta"));
  // 9 belongs to race 4, so it comes first, has no forecast and leaves its route empty. 20 is own
  // but on no route, so it comes last as "No asignada".
  EXPECT_EQ(order, (std::vector<std::string>{
                       "9/45/", "12/45/Sur", "12/46/Sur", "12/47/Sur", "5/45/Sur", "5/46/Sur",
                       "5/47/Sur", "20/45/No asignada", "20/46/No asignada", "20/47/No asignada"}));
  EXPECT_EQ(table.Field(0, "propietario"), "4");
  EXPECT_EQ(table.Field(1, "mc"), "500");
  // The forecast for turn 46 adds the colonist taxes of turn 45 to the 500 MCs; the planet has no
  // natives whose taxes would count too.
  EXPECT_EQ(table.Field(2, "mc"), std::to_string(500 + std::stoi(table.Field(1, "colonos_mc"))));
}

TEST(SheetFileTest, TextsAreUtf8TrimmedAndQuotedOnlyWhenTheyMustBe) {
  SmallGame small;
  small.game.PlanetTable = {MakePlanet(12)};
  // The zero bytes and spaces at the end are padding that must not reach the file. The comma and
  // the quotes inside the name force quoting.
  small.game.PlanetNames[12] = std::string("Año, \"Nuevo\"\0\0  "_cp850);
  small.game.RaceNames[3].FullName = std::string("Los Cárdenos"_cp850) + std::string(18, ' ');
  small.routes = gamedata::ParseRoutes("\"Ruta\r\nlarga\", 012\r\n");
  // A horizon of 0 falls back on the default, so the planet gives its current row and ten forecast
  // rows.
  small.settings.TurnosAnalisis = 0;
  small.settings.TurnosAnalisisMode = 'A';
  const std::string bytes = small.Bytes();
  // Quotes inside a quoted field are doubled, and the line break in the route's name stays as it
  // is within its quotes. The race's name needs no quotes in spite of its accent.
  EXPECT_NE(bytes.find(",\"Año, \"\"Nuevo\"\"\",3,Los Cárdenos,\"Ruta\r\nlarga\",50,abc,"),
            std::string::npos)
      << bytes;
  const testing::CsvTable table = ReadCsv(bytes);
  ASSERT_TRUE(table.wellFormed);
  EXPECT_EQ(table.rows.size(), 11u);  // the default horizon: 10 turns
  EXPECT_EQ(table.Field(0, "nombre"), "Año, \"Nuevo\"");
}

// A figure that the block does not show is an empty field.
TEST(SheetFileTest, RowsTheBlockLacksLeaveTheirFieldsEmpty) {
  SmallGame small;
  record::PlanetRecord planet = MakePlanet(12);  // no natives, no starbase line
  planet.BaseFlag = 1;                           // nor a starbase turn
  small.game.PlanetTable = {planet};
  const testing::CsvTable table = ReadCsv(small.Bytes());
  ASSERT_TRUE(table.wellFormed);
  for (std::string_view column :
       {"starbase_faltan_mc", "nativos_raza", "nativos_raza_nombre", "nativos", "nativos_mc",
        "impuesto_futuro", "turnos_asimilacion", "clanes_bovinoides", "amorfos_minimo",
        "amorfos_devorados", "starbase_turno", "starbase_nota"})
    EXPECT_EQ(table.Field(0, column), "") << column;
  EXPECT_EQ(table.Field(0, "starbase"), "1");
  EXPECT_EQ(table.Field(0, "starbase_posible"), "0");
  // Figures use a decimal point, not a comma, so they need no quotes.
  EXPECT_EQ(table.Field(0, "colonos_crecimiento"), "2.50");  // tax 5
}

// The record's starbase flag means a starbase only when it is 1, and no
// starbase only when it is 0: any other value is neither, so the planet is
// no candidate however much mineral it holds, and it has a starbase turn.
TEST(SheetFileTest, AStarbaseFlagOtherThanZeroOrOneIsNeitherABaseNorACandidate) {
  struct Case {
    int16_t flag;
    std::string starbase, possible;
    bool turnShown;
  };
  // 256 has a zero low byte, so a check of that byte alone would take it for 0. The last two flags
  // are the ends of the int16_t range.
  const Case cases[] = {{0, "0", "1", false},     {1, "1", "0", false},  {2, "0", "0", true},
                        {-1, "0", "0", true},     {256, "0", "0", true}, {0x7FFF, "0", "0", true},
                        {-0x8000, "0", "0", true}};
  for (const Case& c : cases) {
    SmallGame small;
    record::PlanetRecord planet = MakePlanet(12);
    planet.SurfaceDuranium = planet.SurfaceTritanium = planet.SurfaceMolybdenum = 1000;
    planet.BaseFlag = c.flag;
    small.game.PlanetTable = {planet};
    const testing::CsvTable table = ReadCsv(small.Bytes());
    ASSERT_TRUE(table.wellFormed);
    EXPECT_EQ(table.Field(0, "starbase"), c.starbase) << c.flag;
    EXPECT_EQ(table.Field(0, "starbase_posible"), c.possible) << c.flag;
    EXPECT_EQ(table.Field(0, "starbase_nota").empty() && table.Field(0, "starbase_turno").empty(),
              !c.turnShown)
        << c.flag;
  }
}

}  // namespace
}  // namespace keldran::writers::sheet
