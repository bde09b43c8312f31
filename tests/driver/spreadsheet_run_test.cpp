// Whole runs with /CSV: the spreadsheet holds what the text report shows,
// its forecast rows are what a run on the next turn's game shows, and
// asking for it changes nothing else.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "analysis/forecast.h"
#include "rules/cp850.h"
#include "rules/settings.h"
#include "support/csv_table.h"
#include "support/game_folder.h"
#include "support/random_planets.h"
#include "support/report_figures.h"
#include "tools/sample_game.h"

namespace keldran::testing {
namespace {
using rules::operator""_cp850;

// The sample game (its game files in "partida"), run as the demo runs it.
struct SampleGame {
  GameFolder game;
  SampleGame() { EXPECT_TRUE(tools::WriteSampleGame(game.Path())); }
  RunResult Run(std::string_view extra) const {
    return game.Run(std::string("/P1 /R3 /DJPARTIDA") + std::string(extra));
  }
};

// Every full block's figures in the spreadsheet row of the current turn, and
// an empty field wherever the block lacks the line.
void ExpectRowsShowTheReport(const RunResult& run, int turn) {
  const CsvTable table = ReadCsv(run.spreadsheet);
  ASSERT_TRUE(table.wellFormed);
  const auto planets = ReportFiguresByPlanet(run.report);
  ASSERT_FALSE(planets.empty());
  for (const auto& [id, figures] : planets) {
    std::vector<std::size_t> rows = table.RowsWhere("planeta", std::to_string(id));
    std::size_t current = table.rows.size();
    for (std::size_t row : rows) {
      if (table.Field(row, "turno") == std::to_string(turn)) current = row;
    }
    ASSERT_LT(current, table.rows.size()) << "no row for planet " << id;
    for (const auto& [column, figure] : figures)
      EXPECT_EQ(table.Field(current, column), figure) << "planet " << id << ", " << column;
    for (const auto& [column, line] : OptionalColumns()) {
      if (!figures.contains(column)) {
        EXPECT_EQ(table.Field(current, column), "") << "planet " << id << " has no " << line;
      }
    }
  }
}

TEST(SpreadsheetRunTest, SampleGameRowsHoldTheReportsFigures) {
  SampleGame sample;
  RunResult plain = sample.Run("");
  RunResult run = sample.Run(" /CSV");
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.console, plain.console);
  EXPECT_EQ(run.report, plain.report);
  ExpectRowsShowTheReport(run, 45);
}

// The steady tax follows the minerals, filled on every row with colonists
// (the player's current and forecast rows among them) and on no row without.
TEST(SpreadsheetRunTest, SampleGameSteadyTaxOnRowsWithColonists) {
  const CsvTable table = ReadCsv(SampleGame().Run(" /CSV").spreadsheet);
  ASSERT_GE(table.header.size(), 3U);
  EXPECT_EQ(table.header[table.header.size() - 3], "molybdenum_agotamiento_max");
  std::size_t ownWithColonists = 0, without = 0;
  for (std::size_t row = 0; row < table.rows.size(); ++row) {
    const bool colonists = table.Field(row, "colonos") != "0";
    ownWithColonists += colonists && table.Field(row, "propietario") == "3" ? 1 : 0;
    without += colonists ? 0 : 1;
    for (std::string_view column : {"colonos_impuesto_estable", "colonos_mc_estable"})
      EXPECT_EQ(table.Field(row, column).empty(), !colonists)
          << "planet " << table.Field(row, "planeta") << ", turn " << table.Field(row, "turno")
          << ", " << column;
  }
  EXPECT_GT(ownWithColonists, 0U);
  EXPECT_GT(without, 0U);
}

// The kinds of planet a player plans by: natives or none, Bovinoids that
// need more colonist clans than there are, Amorphous natives, starbase
// candidates with and without the money, a colony above its limit.
std::vector<record::PlanetRecord> PlanningPlanets() {
  std::vector<record::PlanetRecord> planets;
  auto add = [&planets](int16_t id, auto change) {
    record::PlanetRecord planet = MakePlanet(id);
    change(planet);
    planets.push_back(planet);
  };
  auto natives = [](int16_t race, int32_t clans) {
    return [race, clans](record::PlanetRecord& p) {
      p.NativeRace = race;
      p.NativeGovernment = 5;
      p.NativeClans = clans;
      p.NativeTax = 5;
      p.NativeHappiness = 90;
    };
  };
  add(1, [](record::PlanetRecord&) {});
  add(2, natives(1, 20'000));
  add(3, [&](record::PlanetRecord& p) {  // 30 clans for 50 supplies of Bovinoids
    natives(2, 5000)(p);
    p.ColonistClans = 30;
  });
  add(4, natives(5, 2000));
  add(5, [](record::PlanetRecord& p) {  // minerals and money for a starbase
    p.SurfaceDuranium = 200;
    p.SurfaceTritanium = 500;
    p.SurfaceMolybdenum = 400;
    p.Megacredits = 1000;
  });
  add(6, [](record::PlanetRecord& p) {  // the minerals, 250 MCs short
    p.SurfaceDuranium = 200;
    p.SurfaceTritanium = 500;
    p.SurfaceMolybdenum = 400;
    p.Megacredits = 550;
  });
  add(7, [](record::PlanetRecord& p) { p.TemperatureCode = 5; });  // 95 degrees: room for 109
  add(8, [](record::PlanetRecord& p) { p.Owner = 4; });            // a planet of others
  return planets;
}

TEST(SpreadsheetRunTest, PlanningPlanetsRowsHoldTheReportsFigures) {
  GameFolder game;
  game.WritePlanets(PlanningPlanets());
  game.WriteRoutes("Este, 005 002 001\r\n");
  RunResult run = game.Run("/P1 /R3 /CSV");
  ASSERT_EQ(run.exitStatus, 0);
  ExpectRowsShowTheReport(run, 45);
  const CsvTable table = ReadCsv(run.spreadsheet);
  // The line's 50 supplies are capped by the colonist limit, the new
  // supplies by the 30 colonist clans: 20 factories + 30.
  const std::size_t bovinoids = table.RowsWhere("planeta", "3").front();
  EXPECT_EQ(table.Field(bovinoids, "clanes_bovinoides"), "50");
  EXPECT_EQ(table.Field(bovinoids, "supplies_nuevas"), "50");
  EXPECT_EQ(table.Field(table.RowsWhere("planeta", "6").front(), "starbase_faltan_mc"), "250");
  EXPECT_EQ(table.Field(table.RowsWhere("planeta", "5").front(), "starbase_faltan_mc"), "0");
  EXPECT_EQ(table.Field(table.RowsWhere("planeta", "7").front(), "colonos_nuevos"), "-891");
}

// The rows of one turn, by planet, the turn column left out.
std::map<std::string, std::vector<std::string>> RowsOfTurn(const CsvTable& table, int turn) {
  std::map<std::string, std::vector<std::string>> rows;
  for (std::size_t row : table.RowsWhere("turno", std::to_string(turn))) {
    std::vector<std::string> fields = table.rows[row];
    fields.erase(fields.begin());
    rows[table.Field(row, "planeta")] = fields;
  }
  return rows;
}

// The forecast's next turn is what keldran shows for a game whose planet
// file holds that state at that turn.
void ExpectNextTurnRowsAreARunOnTheNextTurn(const std::vector<record::PlanetRecord>& planets,
                                            const std::vector<int16_t>& starbases,
                                            const std::string& routes) {
  GameFolder now;
  now.WritePlanets(planets);
  now.WriteStarbases(starbases);
  now.WriteRoutes(routes);
  const RunResult forecast = now.Run("/P1 /R3 /CSV");
  ASSERT_EQ(forecast.exitStatus, 0);
  GameFolderOptions nextTurn;
  nextTurn.turn = 46;
  GameFolder next(nextTurn);
  const rules::Settings settings = rules::DefaultSettings(3);
  std::vector<record::PlanetRecord> nextPlanets;
  for (record::PlanetRecord planet : planets) {
    for (int16_t base : starbases) {
      if (base == planet.PlanetId) planet.BaseFlag = 1;
    }
    nextPlanets.push_back(planet.Owner != 3 ? planet
                                            : analysis::NextTurnState(analysis::AnalyseBlock(
                                                  planet, {settings, 3, 45})));
  }
  next.WritePlanets(nextPlanets);
  next.WriteStarbases(starbases);
  next.WriteRoutes(routes);
  const RunResult run = next.Run("/P1 /R3 /CSV");
  ASSERT_EQ(run.exitStatus, 0);
  const auto forecastRows = RowsOfTurn(ReadCsv(forecast.spreadsheet), 46);
  const auto runRows = RowsOfTurn(ReadCsv(run.spreadsheet), 46);
  EXPECT_FALSE(forecastRows.empty());
  for (const auto& [planet, fields] : forecastRows) {
    ASSERT_TRUE(runRows.contains(planet)) << planet;
    for (std::size_t column = 0; column < fields.size(); ++column)
      EXPECT_EQ(fields[column], runRows.at(planet)[column])
          << "planet " << planet << ", " << ReadCsv(run.spreadsheet).header[column + 1];
  }
}

TEST(SpreadsheetRunTest, NextTurnOfTheForecastIsARunOnTheNextTurn) {
  const std::string routes = "Norte, 004 002 009 004\r\n";
  ExpectNextTurnRowsAreARunOnTheNextTurn(PlanningPlanets(), {1}, routes);
  ExpectNextTurnRowsAreARunOnTheNextTurn(RandomPlanets(2026, 60), {3, 17}, routes);
  ExpectNextTurnRowsAreARunOnTheNextTurn(tools::SamplePlanets(), tools::SampleStarbases(),
                                         tools::SampleRoutesFile());
}

// TURNOSANALISIS as a player writes it, at turn 45: the rows of one planet.
TEST(SpreadsheetRunTest, ForecastHorizonFromTheSettingsFile) {
  const std::pair<std::string, std::size_t> cases[] = {
      {"R5", 5}, {"r5", 5}, {"50", 5}, {"40", 10}, {"0", 10}, {"500", 100}, {"A50", 10}, {"", 10},
  };
  for (const auto& [value, turns] : cases) {
    GameFolder game;
    game.WritePlanets({MakePlanet(1)});
    game.WriteSettings(value.empty() ? "' none\r\n" : "TURNOSANALISIS=" + value + "\r\n");
    const RunResult run = game.Run("/P1 /R3 /CSV");
    EXPECT_EQ(ReadCsv(run.spreadsheet).rows.size(), turns + 1) << value;
  }
}

// A spreadsheet that cannot be written ends the run with its error number,
// after a complete report.
TEST(SpreadsheetRunTest, UnwritableSpreadsheetIsANumberedErrorAfterTheReport) {
  GameFolder game;
  game.WritePlanets({MakePlanet(1), MakePlanet(2, 4)});
  const RunResult plain = game.Run("/P1 /R3");
  const std::string beforeEnd = plain.console.substr(0, plain.console.size() - 2);
  game.MakeDirectory("KELDRAN1.CSV");
  RunResult run = game.Run("/P1 /R3 /CSV");
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.report, plain.report);
  EXPECT_EQ(run.console.substr(0, beforeEnd.size()), beforeEnd);
  EXPECT_NE(run.console.find("Error N\xA7 :  75 Acceso a Fichero", beforeEnd.size()),
            std::string::npos)
      << run.console;
  if (!std::filesystem::exists("/dev/full")) return;
  game.RemoveFile("KELDRAN1.CSV");
  std::filesystem::create_symlink("/dev/full", game.Path() / "KELDRAN1.CSV");
  run = game.Run("/P1 /R3 /CSV");
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.report, plain.report);
  EXPECT_NE(run.console.find("Error N\xA7 :  61 Disco Lleno.\r\n", beforeEnd.size()),
            std::string::npos)
      << run.console;
}

// A run that ends before the spreadsheet leaves the old one as it was; a
// run that reaches it replaces it.
TEST(SpreadsheetRunTest, OnlyARunThatReachesTheSpreadsheetReplacesIt) {
  GameFolder game;
  game.WriteFile("KELDRAN1.CSV", "old");
  game.RemoveFile(game.GameFile("PDATA3.DAT"));
  EXPECT_EQ(game.Run("/P1 /R3 /CSV").exitStatus, 1);
  EXPECT_EQ(game.Run("/P1 /R3 /CSV").spreadsheet, "old");
  game.WritePlanets({});
  EXPECT_EQ(game.Run("/P1 /R3 /CSV").spreadsheet.substr(0, 8), "\xEF\xBB\xBFturno");
}

// Python's csv module, the reader of many players' scripts, reads the file
// back: the header, every row, accents, a comma and a quote in route names.
TEST(SpreadsheetRunTest, ReadBackByPythonsCsvModule) {
#ifdef _WIN32
  GTEST_SKIP() << "Debian's /usr/bin/python3 runs on Linux only";
#else
  if (!std::filesystem::exists("/usr/bin/python3")) GTEST_SKIP() << "no /usr/bin/python3";
  GameFolder game;
  std::vector<std::string> names = DefaultPlanetNames();
  names[0] = std::string("Año Nuevo"_cp850);  // planet 1
  game.WritePlanetNames(names);
  game.WritePlanets({MakePlanet(1), MakePlanet(2), MakePlanet(3, 5)});
  game.WriteRoutes("Sur \"B\", 001\r\n\"Norte, Este\", 002\r\n");
  ASSERT_EQ(game.Run("/P1 /R3 /CSV").exitStatus, 0);
  game.WriteFile("read.py",
                 "import csv, sys\n"
                 "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
                 "    rows = list(csv.reader(f, strict=True))\n"
                 "print(len(rows[0]), rows[0][0], rows[0][-1], len(rows) - 1)\n"
                 "for row in rows[1:]:\n"
                 "    if row[0] == '45':\n"
                 "        print(row[1], row[2], row[5], sep='|')\n");
  const std::string command =
      "cd '" + game.Path().string() + "' && /usr/bin/python3 read.py KELDRAN1.CSV > read.txt";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream output(game.Path() / "read.txt");
  std::stringstream lines;
  lines << output.rdbuf();
  // 3 planets, the player's 2 with 10 forecast turns each.
  EXPECT_EQ(lines.str(),
            "83 turno colonos_mc_estable 23\n"
            "3|Planet 3|\n"
            "1|Año Nuevo|Sur \"B\"\n"
            "2|Planet 2|Norte, Este\n");
#endif
}

}  // namespace
}  // namespace keldran::testing
