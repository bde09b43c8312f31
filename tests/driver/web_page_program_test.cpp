// The web page of the bundled sample game against its spreadsheet, and the
// console of runs with and without the page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "support/game_folder.h"
#include "support/page_reader.h"
#include "tools/sample_game.h"

namespace keldran::testing {
namespace {
namespace fs = std::filesystem;

std::string FileBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// "12,345" on the page is 12345 in the spreadsheet; texts stand as they are.
bool SameFigure(std::string page, const std::string& sheet) {
  if (page == sheet) return true;
  std::erase(page, ',');
  return page == sheet && sheet.find_first_not_of("-0123456789.") == std::string::npos;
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
      if (cell.Column.empty()) continue;  // a figure of the page's own (the starbase turn)
      ASSERT_TRUE(sheet->second.contains(cell.Column)) << cell.Column;
      EXPECT_TRUE(SameFigure(cell.Text, sheet->second.at(cell.Column)))
          << "planet " << row.Planet << ", " << cell.Column << ": page «" << cell.Text
          << "», spreadsheet «" << sheet->second.at(cell.Column) << "»";
      ++figures;
    }
  }
  std::set<std::string> reported;
  for (const auto& [key, fields] : sheet_)
    if (key.second == "45") reported.insert(key.first);
  EXPECT_EQ(shown, reported) << "every planet of the spreadsheet has its row";
  EXPECT_GT(figures, 40u * 20u);
}

TEST_F(SampleGamePageTest, EveryForecastFigureIsTheSpreadsheets) {
  const char* columns[] = {"turno",
                           "colonos",
                           "nativos",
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
        EXPECT_TRUE(SameFigure(cells[c], sheet->second.at(columns[c])))
            << "planet " << key.first << ", turn " << cells[0] << ", " << columns[c];
    }
  }
  EXPECT_EQ(ownPlanets, 23u);
}

TEST_F(SampleGamePageTest, PageIsUtf8AndAsksForNothingOutside) {
  EXPECT_TRUE(IsUtf8(page_));
  EXPECT_EQ(page_.rfind("<!DOCTYPE html>\n<html lang=\"es\">", 0), 0u);
  for (const char* outside : {"src=", "http:", "https:", "//", "url(", "@import"})
    EXPECT_EQ(page_.find(outside), std::string::npos) << outside;
}

}  // namespace
}  // namespace keldran::testing
