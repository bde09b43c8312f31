// Whole runs over two turns: each run keeps its turn's files, and the next
// one shows the planets' rows of the turns before.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "analysis/forecast.h"
#include "analysis/planet_analysis.h"
#include "rules/settings.h"
#include "support/csv_table.h"
#include "support/file_bytes.h"
#include "support/game_folder.h"
#include "support/page_reader.h"
#include "support/random_planets.h"
#include "tools/sample_game.h"

namespace keldran::testing {
namespace {
namespace fs = std::filesystem;
using record::PlanetRecord;

// The planet's rows of one turn: planet id -> the whole row.
std::map<std::string, std::vector<std::string>> RowsOfTurn(const CsvTable& table, int turn) {
  std::map<std::string, std::vector<std::string>> rows;
  for (std::size_t row : table.RowsWhere("turno", std::to_string(turn)))
    rows[table.Field(row, "planeta")] = table.rows[row];
  return rows;
}

// A run at turn T, then one at T + 1 on the planets given: the later run's
// rows of turn T are the earlier run's current rows, for every planet the
// player held at both turns, and come right before the planet's current row;
// its page finds the planets listed in misses, and only them, off their
// forecast.
void ExpectEarlierRowsAreTheEarlierRun(GameFolder& game, const std::vector<PlanetRecord>& now,
                                       const std::vector<PlanetRecord>& next,
                                       const std::vector<std::string>& misses) {
  game.WritePlanets(now);
  const RunResult first = game.Run("/P1 /R3 /CSV /WEB");
  ASSERT_EQ(first.exitStatus, 0) << first.console;
  game.WriteGameStatus(46);
  game.WritePlanets(next);
  const RunResult second = game.Run("/P1 /R3 /CSV /WEB");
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
  for (std::size_t row = 0; row + 1 < later.rows.size(); ++row) {
    if (later.Field(row, "turno") == "45") {
      EXPECT_EQ(later.Field(row + 1, "planeta") + "/" + later.Field(row + 1, "turno"),
                later.Field(row, "planeta") + "/46");
    }
  }
  const std::string check = PageSection(FileBytes(game.Path() / "KELDRAN1.HTM"), "prevision");
  std::vector<std::string> found;
  for (const PageRow& row : PlanetRows(check)) found.push_back(row.Planet);
  EXPECT_EQ(found, misses);
  EXPECT_NE(check.find("data-coinciden=\"" + std::to_string(bothTurns - misses.size()) + "\""),
            std::string::npos);
}

TEST(TurnMemoryRunTest, TheSampleGamesNextTurnShowsItsEarlierRows) {
  GameFolder game;
  ASSERT_TRUE(tools::WriteSampleGame(game.Path()));
  const std::string planetFile = FileBytes(game.Path() / "partida" / "PDATA3.DAT");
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
  EXPECT_EQ(FileBytes(store / "PDATA3.00045"), planetFile);
  EXPECT_EQ(FileBytes(store / "PDATA3.00046"), FileBytes(game.Path() / "partida" / "PDATA3.DAT"));
  EXPECT_TRUE(fs::exists(store / "BDATA3.00045") && fs::exists(store / "BDATA3.00046"));
}

TEST(TurnMemoryRunTest, EarlierRowsAreTheEarlierRunsRows) {
  {
    GameFolder game;
    const std::vector<PlanetRecord> planets = RandomPlanets(4546, 60);
    ExpectEarlierRowsAreTheEarlierRun(game, planets, tools::PlayedForward(planets, 45), {});
    // A few fields changed by hand: those planets, and only they, differ.
    std::vector<PlanetRecord> changed = tools::PlayedForward(planets, 45);
    std::vector<PlanetRecord*> own;
    for (PlanetRecord& planet : changed)
      if (planet.Owner == 3) own.push_back(&planet);
    ASSERT_GE(own.size(), 3u);
    own[0]->Mines = static_cast<int16_t>(own[0]->Mines + 1);
    own[1]->Megacredits += 7;
    own[2]->Owner = 5;  // lost: no longer compared
    GameFolder again;
    ExpectEarlierRowsAreTheEarlierRun(
        again, planets, changed,
        {std::to_string(own[0]->PlanetId), std::to_string(own[1]->PlanetId)});
  }
  {
    GameFolder game;
    game.WriteStarbases(tools::SampleStarbases());
    game.WriteRoutes(tools::SampleRoutesFile());
    ExpectEarlierRowsAreTheEarlierRun(game, tools::SamplePlanets(), tools::SampleNextTurnPlanets(),
                                      {"214", "250"});
  }
}

// The sample game's two turns with /WEB: the planets won and lost, the
// forecast of 45 against the files of 46 (the player's actions), and each
// planet's chart and table with its earlier turn.
TEST(TurnMemoryRunTest, TheSampleGamesPageShowsWhatChangedAndTheForecastsMisses) {
  GameFolder game;
  ASSERT_TRUE(tools::WriteSampleGame(game.Path()));
  ASSERT_EQ(game.Run("/P1 /R3 /DJPARTIDA /WEB").exitStatus, 0);
  ASSERT_TRUE(tools::WriteSampleGameTurn(game.Path()));
  ASSERT_EQ(game.Run("/P1 /R3 /DJPARTIDA /WEB").exitStatus, 0);
  const std::string page = FileBytes(game.Path() / "KELDRAN1.HTM");
  const std::string changes = PageSection(page, "cambios");
  EXPECT_NE(changes.find("<h2>Cambios desde el turno 45</h2>"), std::string::npos);
  EXPECT_NE(changes.find("<li data-planeta=\"320\" data-cambio=\"nuevo\">"), std::string::npos);
  EXPECT_NE(changes.find("<li data-planeta=\"7\" data-cambio=\"perdido\">"), std::string::npos);
  EXPECT_NE(changes.find("<th class=\"t\">Minas</th><td>1626</td><td>1676</td><td>+50</td>"),
            std::string::npos)
      << changes;
  const std::string check = PageSection(page, "prevision");
  EXPECT_NE(check.find("data-coinciden=\"20\""), std::string::npos);
  std::vector<PageRow> misses = PlanetRows(check);
  for (PageRow& row : misses)  // each field's label stands in a cell of its own
    std::erase_if(row.Cells, [](const PageCell& cell) { return cell.Column.empty(); });
  ASSERT_EQ(misses.size(), 2u);
  EXPECT_EQ(misses[0].Planet, "214");
  ASSERT_EQ(misses[0].Cells.size(), 3u);
  EXPECT_EQ(misses[0].Cells[0].Column, "minas");
  EXPECT_EQ(misses[0].Cells[0].Text, "310");
  EXPECT_NE(check.find("data-col=\"minas\" data-previsto=\"300\">310<"), std::string::npos);
  EXPECT_EQ(misses[1].Planet, "250");
  EXPECT_NE(check.find("data-col=\"colonos_impuesto\" data-previsto=\"20\">12<"),
            std::string::npos);
  // The earlier turn first in the chart and in the forecast table, marked.
  const std::string home = page.substr(page.find("<article class=\"planeta\" id=\"p214\""));
  EXPECT_NE(home.substr(0, home.find("</svg>")).find("class=\"pas\""), std::string::npos);
  const JsonValue data = PlanetData(page, "214");
  EXPECT_EQ(data.Fields.at("pasados").Text, "1");
  EXPECT_EQ(data.Fields.at("turnos").Items.at(0).Items.at(0).Text, "45");
  EXPECT_EQ(data.Fields.at("turnos").Items.at(1).Items.at(0).Text, "46");
  EXPECT_FALSE(PlanetData(page, "320").Fields.contains("pasados")) << "not the player's at 45";
}

// Four runs, at turns 43 to 46: the page compares with the newest turn kept
// (planet 2, lost at 44, is not lost since 45), each lost planet names who
// holds it now, the planets' changes stand in their table, and each own
// planet's earlier rows come oldest first.
TEST(TurnMemoryRunTest, ThreeEarlierTurnsTheNewestIsComparedAndRowsComeOldestFirst) {
  GameFolder game;
  auto planet = [](int16_t id, int16_t owner, int32_t clans) {
    PlanetRecord record = MakePlanet(id, owner);
    record.ColonistClans = clans;
    return record;
  };
  for (int16_t turn : {43, 44, 45}) {
    game.WriteGameStatus(turn);
    game.WritePlanets({planet(1, 3, 1000 + turn), planet(2, turn == 43 ? 3 : 5, 500),
                       planet(3, 3, 700), planet(4, 3, 700), planet(5, 3, 700)});
    ASSERT_EQ(game.Run("/P1 /R3 /CSV /WEB").exitStatus, 0) << turn;
  }
  game.WriteGameStatus(46);
  game.WritePlanets({planet(1, 3, 700), planet(2, 5, 500), planet(3, 0, 700), planet(5, 7, 700)});
  const RunResult run = game.Run("/P1 /R3 /CSV /WEB");
  ASSERT_EQ(run.exitStatus, 0) << run.console;
  const std::string changes = PageSection(FileBytes(game.Path() / "KELDRAN1.HTM"), "cambios");
  EXPECT_NE(changes.find("<h2>Cambios desde el turno 45</h2>"), std::string::npos) << changes;
  EXPECT_EQ(changes.find("data-planeta=\"2\" data-cambio"), std::string::npos) << changes;
  for (const char* lost : {"data-planeta=\"3\" data-cambio=\"perdido\">3 Planet 3 \xE2\x80\x94 "
                           "propietario ahora: Ninguno</li>",
                           "data-planeta=\"4\" data-cambio=\"perdido\">4 Planet 4 \xE2\x80\x94 "
                           "propietario ahora: desconocido</li>",
                           "data-planeta=\"5\" data-cambio=\"perdido\">5 Planet 5 \xE2\x80\x94 "
                           "propietario ahora: Race 7</li>"})
    EXPECT_NE(changes.find(lost), std::string::npos) << lost << "\n" << changes;
  const std::vector<PageRow> moved = PlanetRows(changes);
  ASSERT_EQ(moved.size(), 1u) << changes;
  EXPECT_EQ(moved[0].Planet, "1");
  EXPECT_NE(changes.find("<table class=\"ord cambios-planeta\">"), std::string::npos);
  EXPECT_NE(changes.find("<td data-col=\"colonos\" data-value=\"700\" data-antes=\"1045\">700 "
                         "(\xE2\x88\x92"
                         "345)"),
            std::string::npos)
      << changes;
  const CsvTable table = ReadCsv(run.spreadsheet);
  std::vector<std::string> turns;
  for (std::size_t row : table.RowsWhere("planeta", "1"))
    turns.push_back(table.Field(row, "turno"));
  ASSERT_GE(turns.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(turns.begin(), turns.begin() + 5),
            (std::vector<std::string>{"43", "44", "45", "46", "47"}));
  EXPECT_EQ(table.Field(table.RowsWhere("planeta", "1")[2], "colonos"), "1045");
}

// On a page with earlier turns the starbase's ready turn is still the first
// forecast turn whose spreadsheet row has the minerals and the money, in
// the candidates' table and in the planet's chart.
TEST(TurnMemoryRunTest, TheReadyTurnCountsFromNowWithEarlierTurnsShown) {
  GameFolder game;
  ASSERT_TRUE(tools::WriteSampleGame(game.Path()));
  ASSERT_EQ(game.Run("/P1 /R3 /DJPARTIDA /WEB").exitStatus, 0);
  ASSERT_TRUE(tools::WriteSampleGameTurn(game.Path()));
  const RunResult run = game.Run("/P1 /R3 /DJPARTIDA /CSV /WEB");
  ASSERT_EQ(run.exitStatus, 0);
  const std::string page = FileBytes(game.Path() / "KELDRAN1.HTM");
  const CsvTable table = ReadCsv(run.spreadsheet);
  std::size_t later = 0;
  for (const PageRow& row : PlanetRows(PageSection(page, "starbases"))) {
    std::string ready;
    for (std::size_t r : table.RowsWhere("planeta", row.Planet)) {
      if (std::stoi(table.Field(r, "turno")) < 46 || !ready.empty()) continue;
      if (table.Field(r, "starbase_posible") == "1" && table.Field(r, "starbase_faltan_mc") == "0")
        ready = table.Field(r, "turno");
    }
    ASSERT_FALSE(row.Cells.empty());
    if (ready.empty()) {
      EXPECT_EQ(row.Cells.back().Text, "m\xC3\xA1s all\xC3\xA1 de la previsi\xC3\xB3n");
      continue;
    }
    EXPECT_EQ(row.Cells.back().Text, ready) << "planet " << row.Planet;
    const std::string article =
        page.substr(page.find("<article class=\"planeta\" id=\"p" + row.Planet + "\""));
    EXPECT_NE(article.substr(0, article.find("</svg>")).find("Minerales y MCs: " + ready),
              std::string::npos)
        << "planet " << row.Planet;
    if (ready != "46" && PlanetData(page, row.Planet).Fields.contains("pasados")) ++later;
  }
  EXPECT_GT(later, 0u) << "a planet with an earlier turn, ready after this one";
}

// Without an earlier turn both sections say so; over more than 100 turns
// the forecast is not compared; a turn that cannot be read is named.
TEST(TurnMemoryRunTest, ThePageSaysWhatItCannotCompare) {
  GameFolder game;
  game.WritePlanets({MakePlanet(1)});
  ASSERT_EQ(game.Run("/P1 /R3 /WEB").exitStatus, 0);
  std::string page = FileBytes(game.Path() / "KELDRAN1.HTM");
  for (std::string_view id : {"cambios", "prevision"})
    EXPECT_NE(PageSection(page, id).find("No hay ning\xC3\xBAn turno anterior guardado (carpeta "
                                         "KELDRAN1.HIS, ajuste HIS)"),
              std::string::npos)
        << id;
  fs::rename(game.Path() / "KELDRAN1.HIS" / "PDATA3.00045",
             game.Path() / "KELDRAN1.HIS" / "PDATA3.00044");
  fs::rename(game.Path() / "KELDRAN1.HIS" / "BDATA3.00045",
             game.Path() / "KELDRAN1.HIS" / "BDATA3.00044");
  game.WriteFile("KELDRAN1.HIS/PDATA3.00043", "cut");
  game.WriteFile("KELDRAN1.HIS/BDATA3.00043", "");
  game.WriteGameStatus(145);
  ASSERT_EQ(game.Run("/P1 /R3 /WEB").exitStatus, 0);
  page = FileBytes(game.Path() / "KELDRAN1.HTM");
  EXPECT_NE(PageSection(page, "cambios")
                .find("KELDRAN1.HIS/PDATA3.00043 no se pudo leer entero: se deja fuera."),
            std::string::npos);
  EXPECT_NE(PageSection(page, "cambios").find("<h2>Cambios desde el turno 44</h2>"),
            std::string::npos);
  EXPECT_NE(PageSection(page, "cambios").find("Se compara con el turno 44"), std::string::npos);
  EXPECT_NE(PageSection(page, "prevision").find("queda a m\xC3\xA1s de 100 turnos"),
            std::string::npos);
  EXPECT_EQ(PageSection(page, "prevision").find("data-coinciden"), std::string::npos);
  game.WriteSettings("HIS=0\r\n");  // no turn kept: none will be
  ASSERT_EQ(game.Run("/P1 /R3 /WEB").exitStatus, 0);
  page = FileBytes(game.Path() / "KELDRAN1.HTM");
  for (std::string_view id : {"cambios", "prevision"})
    EXPECT_NE(PageSection(page, id).find("No se guardan turnos anteriores (ajuste HIS=0)."),
              std::string::npos)
        << id;
}

// The only turn kept cannot be read: the page names its file and says that
// no other was read, never that none is kept.
TEST(TurnMemoryRunTest, ADamagedOnlySnapshotIsNamedAndNoOtherTurnRead) {
  GameFolder game;
  game.WritePlanets({MakePlanet(1)});
  game.WriteFile("KELDRAN1.HIS/PDATA3.00044", "cut");
  game.WriteFile("KELDRAN1.HIS/BDATA3.00044", "");
  ASSERT_EQ(game.Run("/P1 /R3 /WEB").exitStatus, 0);
  const std::string page = FileBytes(game.Path() / "KELDRAN1.HTM");
  const std::string changes = PageSection(page, "cambios");
  EXPECT_NE(changes.find("KELDRAN1.HIS/PDATA3.00044 no se pudo leer entero: se deja fuera."),
            std::string::npos)
      << changes;
  for (std::string_view id : {"cambios", "prevision"}) {
    EXPECT_NE(PageSection(page, id).find("No se pudo leer ning\xC3\xBAn otro turno anterior"),
              std::string::npos)
        << id;
    EXPECT_EQ(PageSection(page, id).find("No hay ning"), std::string::npos) << id;
    EXPECT_EQ(PageSection(page, id).find("Se compara"), std::string::npos) << id;
  }
}

// Without an output that shows it, with HIS=0 or at turn 0 the run neither
// keeps nor shows earlier turns.
TEST(TurnMemoryRunTest, NothingKeptWhereNothingShowsIt) {
  struct Case {
    std::string name, settings, switches;
    int16_t turn;
  };
  for (const Case& c : {Case{"no output", "", "", 45}, Case{"HIS=0", "HIS=0\r\n", " /CSV", 45},
                        Case{"turn 0", "", " /CSV", 0}}) {
    GameFolderOptions options;
    options.turn = c.turn;
    GameFolder game(options);
    game.WriteSettings(c.settings);
    game.WritePlanets({MakePlanet(1)});
    game.MakeDirectory("KELDRAN1.HIS");
    game.WriteFile("KELDRAN1.HIS/PDATA3.00044",
                   FileBytes(game.Path() / game.GameFile("PDATA3.DAT")));
    game.WriteFile("KELDRAN1.HIS/BDATA3.00044",
                   FileBytes(game.Path() / game.GameFile("BDATA3.DAT")));
    const RunResult run = game.Run("/P1 /R3" + c.switches);
    EXPECT_EQ(run.exitStatus, 0) << c.name;
    EXPECT_EQ(std::distance(fs::directory_iterator(game.Path() / "KELDRAN1.HIS"), {}), 2) << c.name;
    EXPECT_EQ(run.spreadsheet.find("\r\n44,"), std::string::npos) << c.name;
  }
}

// A player left without a planet keeps no turn, but still sees the planets
// he lost since the last one kept.
TEST(TurnMemoryRunTest, AGameWithoutARecordIsReadAgainstTheStoreButNotKept) {
  GameFolder game;
  game.WritePlanets({MakePlanet(1)});
  ASSERT_EQ(game.Run("/P1 /R3 /WEB").exitStatus, 0);
  fs::rename(game.Path() / "KELDRAN1.HIS" / "PDATA3.00045",
             game.Path() / "KELDRAN1.HIS" / "PDATA3.00044");
  fs::rename(game.Path() / "KELDRAN1.HIS" / "BDATA3.00045",
             game.Path() / "KELDRAN1.HIS" / "BDATA3.00044");
  game.WritePlanets({});
  ASSERT_EQ(game.Run("/P1 /R3 /WEB").exitStatus, 0);
  const std::string changes = PageSection(FileBytes(game.Path() / "KELDRAN1.HTM"), "cambios");
  EXPECT_NE(changes.find("<h2>Cambios desde el turno 44</h2>"), std::string::npos);
  EXPECT_NE(changes.find("<li data-planeta=\"1\" data-cambio=\"perdido\">"), std::string::npos);
  EXPECT_EQ(std::distance(fs::directory_iterator(game.Path() / "KELDRAN1.HIS"), {}), 2);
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
  EXPECT_EQ(FileBytes(game.Path() / "KELDRAN1.HIS"), "a file");
}

}  // namespace
}  // namespace keldran::testing
