// The web page of the bundled sample game against its spreadsheet, and the
// console of runs with and without the page.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <set>
#include <string>

#include "support/file_bytes.h"
#include "support/game_folder.h"
#include "support/page_reader.h"
#include "tools/sample_game.h"
#include "writers/web/base64.h"
#include "writers/web/planner_module_file.h"

namespace keldran::testing {
namespace {
namespace fs = std::filesystem;

bool IsFigure(const std::string& field) {
  return !field.empty() && field.find_first_not_of("-0123456789.") == std::string::npos;
}

// «46.661» on the page is 46661 in the spreadsheet, «1,67» is 1.67; a cell
// that shows something else carries the spreadsheet's field in data-value.
::testing::AssertionResult SameFigure(const PageCell& cell, const std::string& sheet) {
  const bool same =
      cell.Value ? *cell.Value == sheet
                 : cell.Text == sheet || (IsFigure(sheet) && SheetFigure(cell.Text) == sheet);
  if (same) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "page «" << cell.Text << "» (data-value «" << cell.Value.value_or("none")
         << "»), spreadsheet «" << sheet << "»";
}

// The sample game, run as the demo runs it, with and without the page.
class SampleGamePageTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    game_ = new GameFolder();
    ASSERT_TRUE(tools::WriteSampleGame(game_->Path()));
    plain_ = game_->Run("/P1 /R3 /DJPARTIDA");
    withPage_ = game_->Run("/P1 /R3 /DJPARTIDA /CSV /WEB");
    page_ = FileBytes(game_->Path() / "KELDRAN1.HTM");
    sheet_ = SheetRows(withPage_.spreadsheet);
  }
  static void TearDownTestSuite() {
    delete game_;
    game_ = nullptr;
  }

  static GameFolder* game_;
  static RunResult plain_, withPage_;
  static std::string page_;
  static SheetByPlanet sheet_;
};
GameFolder* SampleGamePageTest::game_ = nullptr;
RunResult SampleGamePageTest::plain_, SampleGamePageTest::withPage_;
std::string SampleGamePageTest::page_;
SheetByPlanet SampleGamePageTest::sheet_;

TEST_F(SampleGamePageTest, ConsoleIsTheSameWithThePage) {
  EXPECT_EQ(plain_.exitStatus, 0);
  EXPECT_EQ(withPage_.exitStatus, 0);
  EXPECT_EQ(withPage_.console, plain_.console);
  EXPECT_EQ(withPage_.report, plain_.report);
}

TEST_F(SampleGamePageTest, EveryOverviewFigureIsTheSpreadsheets) {
  const std::vector<PageRow> rows = PlanetRows(page_);
  std::set<std::string> shown;
  std::size_t figures = 0;
  for (const PageRow& row : rows) {
    auto sheet = sheet_.find({row.Planet, "45"});
    ASSERT_NE(sheet, sheet_.end()) << "planet " << row.Planet << " is not in the spreadsheet";
    shown.insert(row.Planet);
    for (const PageCell& cell : row.Cells) {
      if (cell.Column.empty()) continue;  // a figure of the page's own (warnings, ready turn)
      ASSERT_TRUE(sheet->second.contains(cell.Column)) << cell.Column;
      EXPECT_TRUE(SameFigure(cell, sheet->second.at(cell.Column)))
          << "planet " << row.Planet << ", " << cell.Column;
      ++figures;
    }
  }
  std::set<std::string> reported;
  for (const auto& [key, fields] : sheet_)
    if (key.second == "45") reported.insert(key.first);
  EXPECT_EQ(shown, reported) << "every planet of the spreadsheet has its row";
  EXPECT_GT(figures, 30u * 20u);
}

TEST_F(SampleGamePageTest, EveryForecastFigureIsTheSpreadsheets) {
  const char* columns[] = {"turno",
                           "colonos",
                           "colonos_felicidad",
                           "nativos",
                           "nativos_felicidad",
                           "mc",
                           "supplies",
                           "neutronium_superficie",
                           "duranium_superficie",
                           "tritanium_superficie",
                           "molybdenum_superficie"};
  std::size_t ownPlanets = 0;
  for (const auto& [key, fields] : sheet_) {
    if (key.second != "45" || fields.at("ruta").empty()) continue;  // own planets have a route
    ++ownPlanets;
    const auto table = ForecastTable(page_, key.first);
    ASSERT_EQ(table.size(), 11u) << "planet " << key.first << ": now and 10 turns";
    for (const std::vector<std::string>& cells : table) {
      ASSERT_EQ(cells.size(), std::size(columns));
      auto sheet = sheet_.find({key.first, cells[0]});
      ASSERT_NE(sheet, sheet_.end()) << "planet " << key.first << ", turn " << cells[0];
      for (std::size_t c = 0; c < cells.size(); ++c)
        EXPECT_EQ(cells[c], sheet->second.at(columns[c]))
            << "planet " << key.first << ", turn " << cells[0] << ", " << columns[c];
    }
  }
  EXPECT_EQ(ownPlanets, 23u);
}

TEST_F(SampleGamePageTest, KeyFiguresAreTheSpreadsheets) {
  std::size_t checked = 0;
  for (std::size_t at = page_.find("<dd data-col="); at != std::string::npos;
       at = page_.find("<dd data-col=", at + 1)) {
    const std::size_t article = page_.rfind("<article class=\"planeta\" id=\"p", at);
    const std::string id = page_.substr(article + 30, page_.find('"', article + 30) - article - 30);
    const std::string markup = page_.substr(at, page_.find_first_of("<", at + 1) - at);
    const std::size_t col = markup.find("data-col=\"") + 10;
    const std::size_t value = markup.find("data-value=\"");
    PageCell cell{markup.substr(col, markup.find('"', col) - col),
                  PlainText(markup.substr(markup.find('>') + 1)), std::nullopt};
    if (value != std::string::npos)
      cell.Value = PlainText(markup.substr(value + 12, markup.find('"', value + 12) - value - 12));
    EXPECT_TRUE(SameFigure(cell, sheet_.at({id, "45"}).at(cell.Column)))
        << "planet " << id << ", " << cell.Column;
    ++checked;
  }
  EXPECT_EQ(checked, 23u * 10);
}

TEST_F(SampleGamePageTest, SectionsComeInTheirOrder) {
  std::size_t previous = 0;
  for (const char* id : {"totales", "avisos", "starbases", "rutas", "otros", "planetas"}) {
    const std::size_t at = page_.find(std::string("<section id=\"") + id + "\"");
    ASSERT_NE(at, std::string::npos) << id;
    EXPECT_GT(at, previous) << id;
    previous = at;
  }
}

TEST_F(SampleGamePageTest, PageIsUtf8AndAsksForNothingOutside) {
  EXPECT_TRUE(IsUtf8(page_));
  EXPECT_EQ(page_.rfind("<!DOCTYPE html>\n<html lang=\"es\">", 0), 0u);
  // A protocol-relative address starts a quoted value; the script's
  // comments hold "//" too.
  for (const char* outside : {"src=", "http:", "https:", "\"//", "'//", "url(", "@import"})
    EXPECT_EQ(page_.find(outside), std::string::npos) << outside;
}

// The planner's module once, as the build made it, and a record for each
// own planet; the policy lets WebAssembly compile only where there is one.
TEST_F(SampleGamePageTest, ThePlannerModuleIsEmbeddedOnceWithEachOwnPlanetsRecord) {
  const auto count = [](std::string_view text) {
    std::size_t found = 0;
    for (std::size_t at = page_.find(text); at != std::string::npos; at = page_.find(text, at + 1))
      ++found;
    return found;
  };
  if (!writers::web::HasPlannerModule()) {
    EXPECT_EQ(count("'wasm-unsafe-eval'"), 0u);
    EXPECT_EQ(count("El planificador no est\xC3\xA1 en esta versi\xC3\xB3n"), 1u);
    return;
  }
  std::string module = ">";
  writers::web::AppendBase64(writers::web::kPlannerModule, module);
  EXPECT_EQ(count(module + "</script>"), 1u);
  EXPECT_EQ(count("'wasm-unsafe-eval'"), 1u);
  EXPECT_EQ(count("\"registro\":\""), count("<article class=\"planeta\""));
  EXPECT_EQ(count("<details class=\"planificador\" data-planificador=\""),
            count("<article class=\"planeta\"") + 1);
}

// The page says «supplies» wherever it names them; «suplies» is the text
// report's own spelling.
TEST_F(SampleGamePageTest, ThePageSaysSupplies) {
  std::string lower = page_;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_EQ(lower.find("suplies"), std::string::npos);
  EXPECT_NE(page_.find("Clanes para supplies Bovinoides"), std::string::npos);
}

// A route that lists a planet twice shows it once, in the order of its
// first block under the route.
TEST(WebPageRoutesTest, APlanetListedTwiceIsOneRow) {
  GameFolder game;
  game.WritePlanets({MakePlanet(7), MakePlanet(8), MakePlanet(12)});
  game.WriteRoutes("Norte, 012 007 012 008 007\r\n");
  const RunResult run = game.Run("/P1 /R3 /WEB");
  ASSERT_EQ(run.exitStatus, 0) << run.console;
  const std::string page = FileBytes(game.Path() / "KELDRAN1.HTM");
  const std::size_t table = page.find("<h3 id=\"ruta-1\">");
  std::vector<std::string> listed;
  for (const PageRow& row : PlanetRows(page.substr(table))) listed.push_back(row.Planet);
  EXPECT_EQ(listed, (std::vector<std::string>{"12", "7", "8"}));
  EXPECT_NE(page.find("<tr data-ruta=\"1\"><td class=\"t\"><a href=\"#ruta-1\">Norte</a></td>"
                      "<td>3</td>"),
            std::string::npos);
}

// The turns a planet's chart and table show: every turn for ten turns, then
// farther apart the longer the forecast, and always the last.
TEST(WebPageTurnsTest, LongForecastsShowTheirTurnsFartherApart) {
  struct Case {
    int horizon;
    std::vector<int> later;  // turns ahead, after 0 to 10
  };
  const Case cases[] = {{30, {15, 20, 25, 30}},
                        {50, {20, 30, 40, 50}},
                        {70, {15, 30, 45, 60, 70}},
                        {100, {25, 50, 75, 100}}};
  for (const Case& c : cases) {
    GameFolder game;
    game.WriteSettings("TURNOSANALISIS=R" + std::to_string(c.horizon) + "\r\n");
    record::PlanetRecord planet = MakePlanet(7);
    planet.SurfaceMolybdenum = planet.GroundMolybdenum = 0;  // no starbase turn to mark
    game.WritePlanets({planet});
    ASSERT_EQ(game.Run("/P1 /R3 /WEB").exitStatus, 0) << c.horizon;
    std::vector<int> shown;
    const std::string page = FileBytes(game.Path() / "KELDRAN1.HTM");
    for (const std::vector<std::string>& turn : ForecastTable(page, "7")) {
      ASSERT_FALSE(turn.empty() || turn[0].empty()) << c.horizon;
      shown.push_back(std::stoi(turn[0]) - 45);
    }
    std::vector<int> expected = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    expected.insert(expected.end(), c.later.begin(), c.later.end());
    EXPECT_EQ(shown, expected) << c.horizon;
  }
}

// A label that names a setting shows it as the report does: NUECOL in
// clans (the file holds colonists), rounded as the report's field rounds.
TEST(WebPageLabelsTest, TheGrowthMinimumsLabelNamesTheSettingsClans) {
  const std::pair<std::string, std::string> cases[] = {{"NUECOL=2\r\n", "con 2 clanes (NUECOL)"},
                                                       {"NUECOL=1.5\r\n", "con 2 clanes (NUECOL)"},
                                                       {"NUECOL=25\r\n", "con 25 clanes (NUECOL)"}};
  for (const auto& [settings, label] : cases) {
    GameFolder game;
    game.WriteSettings(settings);
    game.WritePlanets({MakePlanet(7)});
    ASSERT_EQ(game.Run("/P1 /R3 /WEB").exitStatus, 0) << settings;
    EXPECT_NE(FileBytes(game.Path() / "KELDRAN1.HTM").find("\"" + label + "\""), std::string::npos)
        << settings;
  }
}

// The empire's planner counts a planet the planner cannot plan (its
// temperature outside 0 to 100) as its forecast: the page sums those
// planets' spreadsheet rows for it, turn by turn, and only theirs.
TEST(WebPageUnplannedTest, PlanetsThePlannerCannotPlanAreSummedAsTheirForecast) {
  if (!writers::web::HasPlannerModule()) GTEST_SKIP() << "this build has no planner module";
  GameFolder game;
  std::vector<record::PlanetRecord> planets = {MakePlanet(7), MakePlanet(8), MakePlanet(9),
                                               MakePlanet(12, 5)};
  planets[1].TemperatureCode = -20;  // 120°
  planets[2].TemperatureCode = 101;  // -1°
  planets[3].TemperatureCode = -20;  // not the player's
  game.WritePlanets(planets);
  const RunResult run = game.Run("/P1 /R3 /CSV /WEB");
  ASSERT_EQ(run.exitStatus, 0) << run.console;
  const std::string page = FileBytes(game.Path() / "KELDRAN1.HTM");
  const std::string start = "<script type=\"application/json\" id=\"sin-planificar\">";
  const std::size_t at = page.find(start);
  ASSERT_NE(at, std::string::npos);
  const std::size_t from = at + start.size();
  const JsonValue unplanned = ReadJson(page.substr(from, page.find("</script>", from) - from));
  const SheetByPlanet sheet = SheetRows(run.spreadsheet);
  const std::vector<JsonValue>& turns = unplanned.Fields.at("turnos").Items;
  ASSERT_EQ(turns.size(), 11u) << "now and the ten turns of the forecast";
  for (const JsonValue& turn : turns) {
    const std::string number = turn.Fields.at("turno").Text;
    for (const auto& [column, sum] : turn.Fields) {
      if (column == "turno") continue;
      const auto figure = [&](const char* id) {
        const std::string& field = sheet.at({id, number}).at(column);
        return field.empty() ? 0 : std::stoll(field);
      };
      EXPECT_EQ(std::stoll(sum.Text), figure("8") + figure("9")) << number << " " << column;
    }
  }
  EXPECT_EQ(turns[0].Fields.size(), 14u) << "the turn and the thirteen sums";
}

}  // namespace
}  // namespace keldran::testing
