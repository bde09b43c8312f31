#include "writers/web/page.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_output.h"
#include "writers/web/sections.h"

namespace keldran::writers::web {
namespace {

// A few of the spreadsheet's columns: the page finds every column by name.
constexpr std::array<std::string_view, 8> kColumns = {
    "turno", "planeta",         "nombre", "ruta", "colonos", "colonos_crecimiento",
    "mc",    "starbase_posible"};

SheetFields Row(int turn, int id, std::string name, std::string route, int clans, int mc) {
  return {std::to_string(turn),  std::to_string(id),
          std::move(name),       std::move(route),
          std::to_string(clans), "1.25",
          std::to_string(mc),    "0"};
}

WebPlanet Own(int id, std::string name, std::string route, int clans, int mc) {
  const SheetColumns columns(kColumns);
  WebPlanet planet{Row(45, id, name, route, clans, mc), {}};
  for (int turn = 45; turn <= 48; ++turn) {
    SheetFields row = Row(turn, id, name, route, clans + turn - 45, mc + 10 * (turn - 45));
    planet.Turns.push_back(TurnFields(columns, row));
  }
  return planet;
}

WebPageModel Model() {
  WebPageModel model;
  model.Columns = kColumns;
  model.RaceName = "El Imperio C\xA0rdeno <u>";  // code page 850: á
  model.TurnNumber = 45;
  model.Own = {Own(12, "Uno", "Norte & \"Sur\"", 1000, 500),
               Own(7, "Dos", "Norte & \"Sur\"", 20000, 40), Own(9, "Tres", "No asignada", 5, 1)};
  model.Others = {WebPlanet{Row(45, 33, "<script>x</script>", "", 800, 300), {}}};
  model.Routes = {{"Norte & \"Sur\"", {1, 0}},
                  {"<i>Vac\xA1"
                   "a</i>",
                   {}},
                  {"No asignada", {2}}};
  return model;
}

std::string Page(const WebPageModel& model) {
  platform::MemoryOutput output;
  WriteWebPage(model, output);
  return output.Bytes();
}

std::size_t Count(const std::string& text, std::string_view part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

TEST(WebPageTest, NamesFromTheFilesAreEscaped) {
  const std::string page = Page(Model());
  EXPECT_EQ(Count(page, "<script"), 1u);  // the page's own script only
  EXPECT_EQ(Count(page, "<u>"), 0u);
  EXPECT_EQ(Count(page, "<i>"), 0u);
  EXPECT_NE(page.find("El Imperio C\xC3\xA1rdeno &lt;u&gt;"), std::string::npos);
  EXPECT_NE(page.find("Ruta : Norte &amp; &quot;Sur&quot;</h3>"), std::string::npos);
  EXPECT_NE(page.find("Ruta : &lt;i&gt;Vac\xC3\xAD"
                      "a&lt;/i&gt;</h3>"),
            std::string::npos);
  EXPECT_NE(page.find("&lt;script&gt;x&lt;/script&gt;"), std::string::npos);
}

TEST(WebPageTest, RouteTablesListTheirPlanetsInOrderWithTheirSums) {
  const std::string page = Page(Model());
  const std::size_t north = page.find("Ruta : Norte");
  const std::size_t empty = page.find("Ruta : &lt;i&gt;");
  const std::size_t unassigned = page.find("Ruta : No asignada");
  ASSERT_TRUE(north < empty && empty < unassigned && unassigned != std::string::npos);
  const std::string northTable = page.substr(north, empty - north);
  EXPECT_LT(northTable.find("data-planeta=\"7\""), northTable.find("data-planeta=\"12\""));
  EXPECT_EQ(Count(northTable, "data-planeta="), 2u);
  EXPECT_NE(northTable.find("<td data-col=\"colonos\">20,000<td"), std::string::npos);
  EXPECT_NE(northTable.find("<td data-col=\"colonos\">21,000<td data-col=\"colonos_max\">"),
            std::string::npos);  // the total; a column the sheet lacks stays empty
  EXPECT_NE(northTable.find("<td data-col=\"mc\">540<td"), std::string::npos);
  EXPECT_NE(northTable.find("Total, 2 planetas"), std::string::npos);
  EXPECT_NE(page.substr(empty, unassigned - empty).find("<p>Ning"), std::string::npos);
}

TEST(WebPageTest, EveryOwnPlanetHasAChartPointPerTurn) {
  const std::string page = Page(Model());
  EXPECT_EQ(Count(page, "<article class=\"planeta\""), 3u);
  // Three panels per planet, two for the empire: each a line of 4 turns.
  EXPECT_EQ(Count(page, "<polyline"), 3u * 3 + 2);
  std::size_t at = 0;
  while ((at = page.find("points=\"", at)) != std::string::npos) {
    at += 8;
    std::string points = page.substr(at, page.find('"', at) - at);
    EXPECT_EQ(Count(points, ","), 4u) << points;
  }
}

TEST(WebPageTest, EmpireTotalsCountEachOwnPlanetOnce) {
  const std::string page = Page(Model());
  EXPECT_NE(page.find("<span>Planetas propios</span><b>3</b>"), std::string::npos);
  EXPECT_NE(page.find("<span>Colonos (clanes)</span><b>21,005</b>"), std::string::npos);
  EXPECT_NE(page.find("<span>MCs</span><b>541</b>"), std::string::npos);
}

}  // namespace
}  // namespace keldran::writers::web

namespace keldran::writers::web {
namespace {

TEST(WebPageTest, LongForecastsShowEveryTurnThenEveryFifthAndTheLast) {
  using Turns = std::vector<std::size_t>;
  struct Case {
    std::size_t count;
    std::optional<std::size_t> marked;
    Turns shown;
  };
  const Case cases[] = {
      {1, std::nullopt, {0}},
      {11, std::nullopt, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {31, std::nullopt, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 25, 30}},
      {23, 13, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 15, 20, 22}},
  };
  for (const Case& c : cases) EXPECT_EQ(ShownTurns(c.count, c.marked), c.shown) << c.count;
}

}  // namespace
}  // namespace keldran::writers::web
