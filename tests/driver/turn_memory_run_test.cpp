// Whole runs over two turns: each run keeps its turn's files, and the next
// one shows the planets' rows of the turns before.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "analysis/forecast.h"
#include "analysis/planet_analysis.h"
#include "rules/settings.h"
#include "support/csv_table.h"
#include "support/game_folder.h"
#include "support/random_planets.h"
#include "tools/sample_game.h"

namespace keldran::testing {
namespace {
namespace fs = std::filesystem;
using gamedata::PlanetRecord;

std::string Bytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The planet's rows of one turn: planet id -> the whole row.
std::map<std::string, std::vector<std::string>> RowsOfTurn(const CsvTable& table, int turn) {
  std::map<std::string, std::vector<std::string>> rows;
  for (std::size_t row : table.RowsWhere("turno", std::to_string(turn)))
    rows[table.Field(row, "planeta")] = table.rows[row];
  return rows;
}

// The planets' record at the next turn, as the game would leave them if the
// player did nothing.
std::vector<PlanetRecord> PlayedForward(std::vector<PlanetRecord> planets, int16_t turn) {
  const rules::Settings settings = rules::DefaultSettings(3);
  for (PlanetRecord& planet : planets)
    if (planet.Owner == 3)
      planet = analysis::NextTurnState(analysis::AnalyseBlock(planet, {settings, 3, turn}));
  return planets;
}

// A run at turn T, then one at T + 1 on the planets given: the later run's
// rows of turn T are the earlier run's current rows, for every planet the
// player held at both turns, and come right before the planet's current row.
void ExpectEarlierRowsAreTheEarlierRun(GameFolder& game, const std::vector<PlanetRecord>& now,
                                       const std::vector<PlanetRecord>& next) {
  game.WritePlanets(now);
  const RunResult first = game.Run("/P1 /R3 /CSV");
  ASSERT_EQ(first.exitStatus, 0) << first.console;
  game.WriteGameStatus(46);
  game.WritePlanets(next);
  const RunResult second = game.Run("/P1 /R3 /CSV");
  ASSERT_EQ(second.exitStatus, 0) << second.console;
  const CsvTable earlier = ReadCsv(first.spreadsheet), later = ReadCsv(second.spreadsheet);
  const auto before = RowsOfTurn(earlier, 45);
  const auto kept = RowsOfTurn(later, 45);
  std::size_t bothTurns = 0;
  for (const auto& [id, row] : RowsOfTurn(later, 46)) {
    const bool ownBefore = before.contains(id) && before.at(id)[3] == "3";
    if (row[3] != "3" || !ownBefore) {
      EXPECT_FALSE(kept.contains(id)) << "planet " << id << " was not the player's at both";
      continue;
    }
    ++bothTurns;
    ASSERT_TRUE(kept.contains(id)) << "planet " << id;
    EXPECT_EQ(kept.at(id), before.at(id)) << "planet " << id;
  }
  EXPECT_GT(bothTurns, 0u);
  for (std::size_t row = 0; row + 1 < later.rows.size(); ++row)
    if (later.Field(row, "turno") == "45")
      EXPECT_EQ(later.Field(row + 1, "planeta") + "/" + later.Field(row + 1, "turno"),
                later.Field(row, "planeta") + "/46");
}

TEST(TurnMemoryRunTest, TheSampleGamesNextTurnShowsItsEarlierRows) {
  GameFolder game;
  ASSERT_TRUE(tools::WriteSampleGame(game.Path()));
  const std::string planetFile = Bytes(game.Path() / "partida" / "PDATA3.DAT");
  ASSERT_EQ(game.Run("/P1 /R3 /DJPARTIDA /CSV").exitStatus, 0);
  ASSERT_TRUE(tools::WriteSampleGameTurn(game.Path()));
  const RunResult run = game.Run("/P1 /R3 /DJPARTIDA /CSV");
  ASSERT_EQ(run.exitStatus, 0);
  const CsvTable table = ReadCsv(run.spreadsheet);
  const auto kept = RowsOfTurn(table, 45);
  EXPECT_EQ(kept.size(), tools::SamplePlanets().size() - 16 - 1);  // less others' and the lost 7
  EXPECT_FALSE(kept.contains("7"));                                // lost: now a planet of others
  EXPECT_FALSE(kept.contains("320"));                              // won: not the player's at 45
  const fs::path store = game.Path() / "KELDRAN1.HIS";
  EXPECT_EQ(Bytes(store / "PDATA3.00045"), planetFile);
  EXPECT_EQ(Bytes(store / "PDATA3.00046"), Bytes(game.Path() / "partida" / "PDATA3.DAT"));
  EXPECT_TRUE(fs::exists(store / "BDATA3.00045") && fs::exists(store / "BDATA3.00046"));
}

TEST(TurnMemoryRunTest, EarlierRowsAreTheEarlierRunsRows) {
  {
    GameFolder game;
    const std::vector<PlanetRecord> planets = RandomPlanets(4546, 60);
    ExpectEarlierRowsAreTheEarlierRun(game, planets, PlayedForward(planets, 45));
  }
  {
    GameFolder game;
    game.WriteStarbases(tools::SampleStarbases());
    game.WriteRoutes(tools::SampleRoutesFile());
    ExpectEarlierRowsAreTheEarlierRun(game, tools::SamplePlanets(), tools::SampleNextTurnPlanets());
  }
}

// Without an output that shows it, with HIS=0, at turn 0 or without a
// record the run neither keeps nor shows earlier turns.
TEST(TurnMemoryRunTest, NothingKeptWhereNothingShowsIt) {
  struct Case {
    std::string name, settings, switches;
    int16_t turn;
    bool records;
  };
  for (const Case& c :
       {Case{"no output", "", "", 45, true}, Case{"HIS=0", "HIS=0\r\n", " /CSV", 45, true},
        Case{"turn 0", "", " /CSV", 0, true},
        Case{"no record", "", " /CSV /XLS /WEB", 45, false}}) {
    GameFolderOptions options;
    options.turn = c.turn;
    GameFolder game(options);
    game.WriteSettings(c.settings);
    game.WritePlanets(c.records ? std::vector<PlanetRecord>{MakePlanet(1)}
                                : std::vector<PlanetRecord>{});
    game.MakeDirectory("KELDRAN1.HIS");
    game.WriteFile("KELDRAN1.HIS/PDATA3.00044", Bytes(game.Path() / game.GameFile("PDATA3.DAT")));
    game.WriteFile("KELDRAN1.HIS/BDATA3.00044", Bytes(game.Path() / game.GameFile("BDATA3.DAT")));
    const RunResult run = game.Run("/P1 /R3" + c.switches);
    EXPECT_EQ(run.exitStatus, 0) << c.name;
    EXPECT_EQ(std::distance(fs::directory_iterator(game.Path() / "KELDRAN1.HIS"), {}), 2) << c.name;
    EXPECT_EQ(run.spreadsheet.find("\r\n44,"), std::string::npos) << c.name;
  }
}

// A store that cannot be written ends the run with its number, once every
// other file is complete.
TEST(TurnMemoryRunTest, AnUnwritableStoreIsANumberedErrorAfterTheOtherFiles) {
  GameFolder game;
  game.WritePlanets({MakePlanet(1)});
  const RunResult plain = game.Run("/P1 /R3 /CSV");
  fs::remove_all(game.Path() / "KELDRAN1.HIS");
  game.WriteFile("KELDRAN1.HIS", "a file");
  const RunResult run = game.Run("/P1 /R3 /CSV");
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.report, plain.report);
  EXPECT_EQ(run.spreadsheet, plain.spreadsheet);
  EXPECT_NE(run.console.find("Error N\xA7 :  75 Acceso a Fichero"), std::string::npos)
      << run.console;
  EXPECT_EQ(Bytes(game.Path() / "KELDRAN1.HIS"), "a file");
}

}  // namespace
}  // namespace keldran::testing
