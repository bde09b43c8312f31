#include "writers/web/page.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/text_output.h"
#include "support/page_reader.h"
#include "writers/rows/spanish_figure.h"
#include "writers/rows/warning_text.h"
#include "writers/web/chart.h"
#include "writers/web/planner_module_file.h"
#include "writers/web/sections.h"

namespace keldran::writers::web {
namespace {

using analysis::FigureColumn;
using testing::PageRow;
using testing::PlanetRows;
using testing::SheetFigure;

analysis::Cell Integer(int64_t value) { return {analysis::CellKind::Integer, {}, value, 0}; }
// The cell only says which of the planet's texts it stands for; the characters themselves are in
// the planet's Texts, so both have to be set.
analysis::Cell Text(analysis::PlanetText text) { return {analysis::CellKind::Text, text, 0, 0}; }

// Every figure of the row the page sums or shows is filled, each planet's
// different, so that a total taken from the wrong column shows.
WebPlanet Own(int64_t id, std::string name, std::string route, int64_t clans, int64_t mc) {
  WebPlanet planet;
  // Column 3 of planet 12 gets 12 * 100 + 3 = 1203. The assignments after the loop must stay after
  // it, since they replace some of these fillers with the values the tests name.
  for (std::size_t column = 0; column < analysis::kFigureColumnCount; ++column)
    if (analysis::kColumnKinds[column] == analysis::ColumnKind::Integer)
      planet.Now[column] = Integer(id * 100 + static_cast<int64_t>(column));
  planet.Now[FigureColumn("turno")] = Integer(45);
  planet.Now[FigureColumn("planeta")] = Integer(id);
  planet.Now[FigureColumn("colonos")] = Integer(clans);
  planet.Now[FigureColumn("mc")] = Integer(mc);
  planet.Now[FigureColumn("starbase")] = Integer(0);
  planet.Now[FigureColumn("nombre")] = Text(analysis::PlanetText::Name);
  planet.Now[FigureColumn("ruta")] = Text(analysis::PlanetText::Route);
  planet.Texts[static_cast<std::size_t>(analysis::PlanetText::Name)] = std::move(name);
  planet.Texts[static_cast<std::size_t>(analysis::PlanetText::Route)] = std::move(route);
  // Four turns, 45 to 48, with one clan more each turn. The natives' happiness is left empty so
  // that the chart data has a figure to give as null.
  for (int64_t turn = 45; turn <= 48; ++turn) {
    TurnCells cells;
    // Turn cells are indexed by their place in kTurnColumns, whose entries are the columns of the
    // full row; hence TurnColumn for one and FigureColumn for the other.
    for (std::size_t i = 0; i < kTurnColumns.size(); ++i) cells[i] = planet.Now[kTurnColumns[i]];
    cells[TurnColumn("turno")] = Integer(turn);
    cells[TurnColumn("colonos")] = Integer(clans + turn - 45);
    cells[TurnColumn("nativos_felicidad")] = {};
    planet.Turns.push_back(cells);
  }
  return planet;
}

analysis::Warning Warn(analysis::WarningFigures figures, int16_t planet) {
  return {planet, std::move(figures)};
}
const analysis::WarningFigures kTax = analysis::ColonistTax{12, 30, 20, {}};
const analysis::WarningFigures kDepletion = analysis::Depletion{1, 50};
const analysis::WarningFigures kLost = analysis::ColonistsLost{5, 100, 95};

// A warning as the run lists it: own, the planet's place among the page's
// own planets.
rows::ListedWarning Listed(analysis::WarningFigures figures, int16_t planet, std::size_t own,
                           bool fresh = false) {
  // The warning is built first because its figures are moved in; the listed entry and its sentence
  // then both come from the same object.
  const analysis::Warning warning = Warn(std::move(figures), planet);
  return {warning, own, "", rows::WarningSentence(warning), fresh};
}

WebPageModel Model() {
  WebPageModel model;
  // The byte A0 must come out as the UTF-8 pair C3 A1, and the tag after it as text.
  model.RaceName = "El Imperio C\xA0rdeno <u>";  // code page 850: á
  model.TurnNumber = 45;
  // The order matters: routes and listed warnings refer to these planets by index, 0 for planet
  // 12, 1 for planet 7 and 2 for planet 9.
  model.Own = {Own(12, "Uno", "Norte & \"Sur\"", 1000, 500),
               Own(7, "Dos", "Norte & \"Sur\"", 20000, 40), Own(9, "Tres", "No asignada", 5, 1)};
  model.Others = {Own(33, "<script>x</script>", "", 800, 300)};
  // The foreign planet has no forecast, unlike the ones Own builds.
  model.Others[0].Turns.clear();
  // Each route lists indexes into Own in the order its rows appear, so the first shows planet 7
  // before planet 12. The second has no planets. Its name is split in two literals because the "a"
  // after \xA1 would otherwise be read as another hexadecimal digit.
  model.Routes = {{"Norte & \"Sur\"", {1, 0}},
                  {"<i>Vac\xA1"
                   "a</i>",
                   {}},
                  {"No asignada", {2}}};
  // Turn 45 agrees with the planets above: 1000 + 20000 + 5 = 21005 clans and 500 + 40 + 1 = 541
  // megacredits. Change one and the other must follow.
  model.Empire = {{45, 21005, 541}, {46, 21008, 600}};
  // Warnings are held twice: each planet's list gives the counts beside its name, and the page's
  // list gives the warnings section. A test that changes one usually has to change the other.
  model.Own[0].Warnings = {Warn(kTax, 12), Warn(kDepletion, 12)};
  model.Own[2].Warnings = {Warn(kLost, 9)};
  model.Warnings = {Listed(kLost, 9, 2), Listed(kTax, 12, 0), Listed(kDepletion, 12, 0)};
  return model;
}

std::string Page(const WebPageModel& model) {
  platform::MemoryOutput output;
  WriteWebPage(model, output);
  return output.Bytes();
}

// The search resumes one character after each match, so overlapping matches would count
// separately.
std::size_t Count(const std::string& text, std::string_view part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

// The result begins with `from` itself and stops before `to`. If `from` is not in the page, substr
// throws and the test fails; if `to` does not follow, the result runs to the end of the text.
std::string Between(const std::string& page, std::string_view from, std::string_view to) {
  const std::size_t start = page.find(from);
  return page.substr(start, page.find(to, start) - start);
}

TEST(WebPageTest, NamesFromTheFilesAreEscaped) {
  const std::string page = Page(Model());
  EXPECT_EQ(Count(page, "<script>"), 1u);  // the page's own script only
  EXPECT_EQ(Count(page, "<u>"), 0u);
  EXPECT_EQ(Count(page, "<i>"), 0u);
  EXPECT_NE(page.find("El Imperio Cárdeno &lt;u&gt;"), std::string::npos);
  EXPECT_NE(page.find("Ruta: Norte &amp; &quot;Sur&quot;</h3>"), std::string::npos);
  EXPECT_NE(page.find("Ruta: &lt;i&gt;Vacía&lt;/i&gt;</h3>"), std::string::npos);
  EXPECT_NE(page.find("&lt;script&gt;x&lt;/script&gt;"), std::string::npos);
}

// Each total of a route's table is the sum of its rows, under its column.
TEST(WebPageTest, RouteTotalsAreTheSumsOfTheirRows) {
  const std::string page = Page(Model());
  // The ids number the routes from 1 in the model's order, so the second heading marks the end of
  // the first route's part.
  const std::string north = Between(page, "<h3 id=\"ruta-1\">", "<h3 id=\"ruta-2\">");
  const std::vector<PageRow> rows = PlanetRows(north);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].Planet, "7");
  EXPECT_EQ(rows[1].Planet, "12");
  const std::string footer = Between(north, "<tfoot>", "</tfoot>");
  // Cells other than the label are not closed with a tag, so a cell's end is recognised by the
  // next "<td". The 2 is the warnings of planet 12, the only planet of this route with some.
  EXPECT_NE(footer.find("colspan=\"2\">Total, 2 planetas</td><td class=\"av\">2<td"),
            std::string::npos);
  // PlanetRows reads only planet rows, so the footer is dressed as one. The label cell is dropped
  // first: its "</td>" is 5 characters long, and what follows it is the warnings cell.
  const std::vector<PageRow> totals =
      PlanetRows("<tr data-planeta=\"\">" + footer.substr(footer.find("</td>") + 5));
  ASSERT_EQ(totals.size(), 1u);
  // The rows' first two columns stand under the footer's colspan.
  ASSERT_EQ(totals[0].Cells.size() + 2, rows[0].Cells.size());
  std::size_t summed = 0;
  // The first is the warnings' count (above); after it the figures.
  for (std::size_t c = 1; c < totals[0].Cells.size(); ++c) {
    const testing::PageCell& total = totals[0].Cells[c];
    // A column that is not summed has an empty cell under it.
    if (total.Column.empty()) {
      EXPECT_EQ(total.Text, "") << c;
      continue;
    }
    EXPECT_EQ(total.Column, rows[0].Cells[c + 2].Column) << c;
    if (total.Text.empty()) continue;
    int64_t sum = 0;
    // SheetFigure turns the page's figure back into a plain number, 21.000 into 21000, before it
    // is added. The offset of 2 makes up for the label cell that was cut off.
    for (const PageRow& row : rows) sum += std::stoll(SheetFigure(row.Cells[c + 2].Text));
    EXPECT_EQ(SheetFigure(total.Text), std::to_string(sum)) << total.Column;
    ++summed;
  }
  // Without this count the loop would also pass if every total were empty. The table has 22 figure
  // columns, and 17 of them have a total.
  EXPECT_EQ(summed, 17u);
  EXPECT_NE(page.find("<td data-col=\"colonos\">21.000<td"), std::string::npos);
  EXPECT_NE(Between(page, "<h3 id=\"ruta-2\">", "<h3 id=\"ruta-3\">").find("<p>Ning"),
            std::string::npos);
}

// Each heading of a table with the data-col of the cell under it in its
// first planet row ("" for a cell without one).
std::vector<std::pair<std::string, std::string>> HeadingsOverColumns(const std::string& table) {
  std::vector<std::pair<std::string, std::string>> pairs;
  const std::string head = Between(table, "<thead>", "</thead>");
  // The search starts at 1 because "<thead>", at position 0, begins with "<th" as well and would
  // be taken for a heading.
  for (std::size_t at = head.find("<th", 1); at != std::string::npos;
       at = head.find("<th", at + 1)) {
    const std::size_t text = head.find('>', at) + 1;
    pairs.push_back({testing::PlainText(head.substr(text, head.find("</th>", text) - text)), ""});
  }
  const std::string row = Between(table, "<tr data-planeta", "</tr>");
  std::size_t column = 0;
  // Cells are paired with headings by position alone, and the loop stops at whichever runs out
  // first.
  for (std::size_t at = row.find("<td"); at != std::string::npos && column < pairs.size();
       at = row.find("<td", at + 1), ++column) {
    const std::string tag = row.substr(at, row.find('>', at) - at);
    const std::size_t col = tag.find("data-col=\"");
    // A cell without the attribute keeps the empty string its pair was made with; 10 is the length
    // of the text up to and including the opening quote.
    if (col != std::string::npos)
      pairs[column].second = tag.substr(col + 10, tag.find('"', col + 10) - col - 10);
  }
  return pairs;
}

// An overview table's headings name the figures their columns carry.
TEST(WebPageTest, EachOverviewHeadingStandsOverItsFigure) {
  const std::vector<std::pair<std::string, std::string>> figures = {
      {"Colonos", "colonos"},
      {"Col. máx.", "colonos_max"},
      {"% Crec.", "colonos_crecimiento"},
      {"% Imp.", "colonos_impuesto"},
      {"Fel.", "colonos_felicidad"},
      {"Nativos", "nativos"},
      {"% Imp. n.", "nativos_impuesto"},
      {"Fel. n.", "nativos_felicidad"},
      {"MCs c.", "colonos_mc"},
      {"MCs n.", "nativos_mc"},
      {"MCs", "mc"},
      {"Supplies", "supplies"},
      {"Minas", "minas"},
      {"Minas máx.", "minas_max"},
      {"Fact.", "factorias"},
      {"Fact. máx.", "factorias_max"},
      {"Def.", "defensas"},
      {"Def. máx.", "defensas_max"},
      {"Neu.", "neutronium_superficie"},
      {"Dur.", "duranium_superficie"},
      {"Tri.", "tritanium_superficie"},
      {"Mol.", "molybdenum_superficie"}};
  std::vector<std::pair<std::string, std::string>> own = {
      {"Planeta", "planeta"}, {"Nombre", "nombre"}, {"Avisos", ""}};
  own.insert(own.end(), figures.begin(), figures.end());
  std::vector<std::pair<std::string, std::string>> others = {
      {"Planeta", "planeta"}, {"Nombre", "nombre"}, {"Propietario", "propietario_nombre"}};
  for (const auto& figure : figures)
    if (figure.second.find("_") == std::string::npos || figure.second.ends_with("_superficie"))
      others.push_back(figure);
  const std::string page = Page(Model());
  for (const char* from : {"<h3 id=\"ruta-1\">", "<h3 id=\"ruta-3\">"})
    EXPECT_EQ(HeadingsOverColumns(Between(page.substr(page.find(from)), "<table", "</table>")), own)
        << from;
  EXPECT_EQ(HeadingsOverColumns(Between(page, "<section id=\"otros\">", "</table>")), others);
}

// The planet changes' table: each heading over its figure.
TEST(WebPageTest, EachPlanetChangeHeadingStandsOverItsFigure) {
  WebPageModel model = Model();
  model.Memory.EarlierTurn = 44;
  rows::PlanetChange change{{12, "Uno"}, {}, {}};
  for (std::size_t i = 0; i < change.Now.size(); ++i) {
    change.Before[i] = Integer(static_cast<int64_t>(i));
    change.Now[i] = Integer(static_cast<int64_t>(i) + 10);
  }
  model.Memory.Changes = {change};
  const std::string page = Page(model);
  const std::string table = Between(page, "<table class=\"ord cambios-planeta\">", "</table>");
  EXPECT_EQ(HeadingsOverColumns(table), (std::vector<std::pair<std::string, std::string>>{
                                            {"Planeta", "planeta"},
                                            {"Nombre", "nombre"},
                                            {"Colonos", "colonos"},
                                            {"Nativos", "nativos"},
                                            {"MCs", "mc"},
                                            {"Supplies", "supplies"},
                                            {"Minas", "minas"},
                                            {"Factorías", "factorias"},
                                            {"Defensas", "defensas"},
                                            {"Fel. colonos", "colonos_felicidad"}}));
  EXPECT_NE(table.find("<td data-col=\"mc\" data-value=\"12\" data-antes=\"2\">12 (+10)"),
            std::string::npos)
      << table;
}

TEST(WebPageTest, TheRoutesTableHasARowPerRouteLinkedToItsTable) {
  const std::string page = Page(Model());
  const std::string routes = Between(page, "<table class=\"ord rutas\">", "</table>");
  // One row for each route of the model, the empty one included.
  EXPECT_EQ(Count(routes, "<tr data-ruta="), 3u);
  // The first route has two planets and two warnings, both of planet 12, and 20000 + 1000 clans.
  EXPECT_NE(routes.find("<tr data-ruta=\"1\"><td class=\"t\"><a href=\"#ruta-1\">Norte &amp; "
                        "&quot;Sur&quot;</a></td><td>2</td><td>2</td><td data-col=\"colonos\">"
                        "21.000<td"),
            std::string::npos);
  // An empty route shows zeros for its counts but blank cells, not zeros, for its figures.
  EXPECT_NE(routes.find("<td>0</td><td>0</td><td><td"), std::string::npos) << "an empty route";
  EXPECT_LT(page.find("<table class=\"ord rutas\">"), page.find("<h3 id=\"ruta-1\">"));
}

// A planet without natives says so where its natives' figures would be, and
// so does a route of such planets in its totals.
TEST(WebPageTest, NoNativesIsSaidNotLeftBlank) {
  WebPageModel model = Model();
  for (std::size_t column : {FigureColumn("nativos"), FigureColumn("nativos_impuesto"),
                             FigureColumn("nativos_felicidad"), FigureColumn("nativos_mc")})
    model.Own[2].Now[column] = {};
  const std::string page = Page(model);
  const std::string row = Between(page, "<tr data-planeta=\"9\">", "</tr>");
  EXPECT_NE(row.find("<td data-col=\"nativos\" data-value=\"\">sin nativos<td"), std::string::npos);
  EXPECT_NE(row.find("<td data-col=\"nativos_mc\" data-value=\"\">–<td"), std::string::npos);
  const std::string totals =
      Between(Between(page, "<h3 id=\"ruta-3\">", "</table>"), "<tfoot>", "</tfoot>");
  EXPECT_NE(totals.find("<td>sin nativos<td>"), std::string::npos) << totals;
}

TEST(WebPageTest, EmpireTotalsCountEachOwnPlanetOnce) {
  const std::string page = Page(Model());
  EXPECT_NE(page.find("<span>Planetas propios</span><b>3</b>"), std::string::npos);
  EXPECT_NE(page.find("<span>Colonos (clanes)</span><b>21.005</b>"), std::string::npos);
  EXPECT_NE(page.find("<span>MCs</span><b>541</b>"), std::string::npos);
  // Income: colonists' and natives' megacredits; each mineral's extraction.
  const auto sum = [](std::size_t column) {
    return 12 * 100 + 7 * 100 + 9 * 100 + 3 * static_cast<int64_t>(column);
  };
  std::string income;
  rows::AppendSpanishInteger(income,
                             sum(FigureColumn("colonos_mc")) + sum(FigureColumn("nativos_mc")));
  EXPECT_NE(page.find("<span>MCs ganados por turno</span><b>" + income + "</b>"),
            std::string::npos);
  const char* minerals[] = {"neutronium", "duranium", "tritanium", "molybdenum"};
  for (std::size_t m = 0; m < 4; ++m) {
    // The four minerals have blocks of kMineralColumns columns in the same layout, so the
    // extraction of each is found by stepping from neutronium's.
    const std::size_t first = FigureColumn("neutronium_extraccion") + m * analysis::kMineralColumns;
    std::string extraction = "<small>+";
    rows::AppendSpanishInteger(extraction, sum(first));
    EXPECT_NE(page.find(extraction + " por turno</small>"), std::string::npos) << minerals[m];
  }
}

TEST(WebPageTest, WarningsAreGroupedAndLinkedToTheirPlanets) {
  const std::string page = Page(Model());
  const std::string section = Between(page, "<section id=\"avisos\">", "</section>");
  const std::size_t urgent = section.find("Urgentes"), gains = section.find("Ganancias"),
                    notices = section.find("Para saber");
  // Checking that the last position was found is enough: the others are smaller, so they cannot be
  // npos either.
  ASSERT_TRUE(urgent < gains && gains < notices && notices != std::string::npos);
  const std::size_t lost = section.find(
      "<li id=\"a9-1-0\" data-planeta=\"9\" data-aviso=\"pierde-colonos\"><a href=\"#p9\">"
      "Tres</a>: Pierde 5 clanes");
  EXPECT_TRUE(urgent < lost && lost < gains);
  EXPECT_GT(section.find("data-aviso=\"impuesto-colonos\""), gains);
  EXPECT_GT(section.find("data-aviso=\"agotamiento\""), notices);
  EXPECT_EQ(Count(page, "data-aviso="), 3u) << "only the warnings section marks them";
  EXPECT_LT(page.find("<section id=\"totales\""), page.find("<section id=\"avisos\""));
  // Each planet's section and its route row show its count.
  EXPECT_NE(Between(page, "<article class=\"planeta\" id=\"p12\"", "</article>")
                .find("<span class=\"cuenta\">2 avisos</span>"),
            std::string::npos);
  // A planet with warnings gets the marked cell; one without gets a plain 0.
  EXPECT_NE(page.find("<a href=\"#p12\">Uno</a><td class=\"av\">2<td"), std::string::npos);
  EXPECT_NE(page.find("<a href=\"#p7\">Dos</a><td>0<td"), std::string::npos);
}

// Each group opens with a line per kind: its count, the gains' MCs, the
// new ones. A kind beyond its first few keeps the rest closed; a setting
// names no planet.
TEST(WebPageTest, EachGroupOpensWithItsKindsLines) {
  WebPageModel model = Model();
  const analysis::WarningFigures over =
      analysis::Structures{{analysis::StructureExcess{11, 10}, std::nullopt, std::nullopt}};
  model.Warnings = {Listed(analysis::Setting{"HIS", "abc", 0, std::nullopt}, 0, 0),
                    Listed(kTax, 12, 0, true), Listed(analysis::ColonistTax{9, 25, 20, {}}, 7, 1)};
  model.Warnings[0].OwnPlanet.reset();
  for (int16_t planet : {12, 7, 9, 12})
    model.Warnings.push_back(Listed(over, planet, 0, planet == 9));
  const std::string section = Between(Page(model), "<section id=\"avisos\">", "</section>");
  EXPECT_NE(
      section.find(">Más impuesto a los colonos: 2 planetas: +15 MCs por turno, 1 nuevo</li>"),
      std::string::npos);
  EXPECT_NE(section.find(">Estructuras por encima del máximo: 4 planetas, 1 nuevo</li>"),
            std::string::npos);
  EXPECT_NE(section.find("data-planeta=\"\" data-aviso=\"ajuste\">El ajuste HIS=abc no es"),
            std::string::npos);
  EXPECT_NE(section.find("data-aviso=\"impuesto-colonos\" data-nuevo=\"1\" data-tasa=\"12\">"),
            std::string::npos);
  EXPECT_NE(section.find("<span class=\"nuevo\">nuevo</span>"), std::string::npos);
  const std::string closed = Between(section, "<details", "</details>");
  EXPECT_NE(closed.find("<summary>Ver el restante</summary>"), std::string::npos);
  EXPECT_EQ(Count(closed, "data-aviso="), 1u);
  EXPECT_EQ(Count(section, "<details"), 1u);
}

// The warnings that name a rate to try carry it, for the script's «aplicar»
// button; one whose rate is empty carries none.
TEST(WebPageTest, AWarningThatNamesARateCarriesIt) {
  using namespace analysis;
  const HappinessFall falling{12, 2, 7};
  const struct {
    WarningFigures Figures;
    std::string_view Rate;  // empty: none
  } kCases[] = {
      {ColonistsStopGrowing{65, 8}, "8"},
      {ColonistsStopGrowing{65, std::nullopt}, ""},
      {ColonistTax{12, 30, 20, {}}, "12"},
      {NativeTax{33, 90, 40, 50}, "33"},
      {ColonistsStalled{60, falling, TaxAndTurn{5, 50}}, "5"},
      {ColonistsStalled{60, falling, std::nullopt}, "7"},
      {ColonistsStalled{60, HappinessFall{12, 2, std::nullopt}, std::nullopt}, ""},
      {ColonistsLost{5, 100, 95}, ""},
  };
  for (const auto& test : kCases) {
    WebPageModel model = Model();
    model.Warnings = {Listed(test.Figures, 12, 0)};
    const std::string section = Between(Page(model), "<section id=\"avisos\">", "</section>");
    if (test.Rate.empty()) {
      EXPECT_EQ(Count(section, "data-tasa="), 0u) << section;
      continue;
    }
    EXPECT_EQ(Count(section, "data-tasa="), 1u) << test.Rate;
    EXPECT_NE(
        section.find("data-aviso=\"" + std::string(WarningKey(Warn(test.Figures, 12).Kind())) +
                     "\" data-tasa=\"" + std::string(test.Rate) + "\">"),
        std::string::npos)
        << section;
  }
}

// «Órdenes de este turno» stands after the warnings: a large game's orders
// would push them off the screen.
TEST(WebPageTest, ThisTurnsOrdersComeAfterTheWarnings) {
  if (!HasPlannerModule()) GTEST_SKIP() << "this build has no planner module";
  const std::string page = Page(Model());
  const std::size_t warningsEnd = page.find("</section>", page.find("<section id=\"avisos\">"));
  const std::size_t orders = page.find("<section id=\"ordenes-turno\"");
  EXPECT_LT(warningsEnd, orders);
  EXPECT_LT(orders, page.find("<section id=\"cambios\""));
  EXPECT_EQ(Count(page, "id=\"ordenes\""), 1u);
  EXPECT_NE(Between(page, "<section id=\"ordenes-turno\"", "</section>")
                .find("<div id=\"ordenes\"><p class=\"vacio\">Sin órdenes"),
            std::string::npos);
}

// Each own planet's planner is the one element its links lead to; the
// script makes the links, so the markup has none, and a warning says its
// own planet for it.
TEST(WebPageTest, PlannersAreWhatTheScriptsLinksLeadTo) {
  if (!HasPlannerModule()) GTEST_SKIP() << "this build has no planner module";
  WebPageModel model = Model();
  model.Warnings.push_back(Listed(analysis::Setting{"HIS", "abc", 0, std::nullopt}, 0, 0));
  model.Warnings.back().OwnPlanet.reset();
  const std::string page = Page(model);
  for (const WebPlanet& planet : model.Own) {
    const std::string id = std::to_string(PlanetId(planet));
    const std::string section =
        Between(page, "<article class=\"planeta\" id=\"p" + id, "</article>");
    EXPECT_NE(section.find("<details class=\"planificador\" data-planificador=\"" + id +
                           "\" id=\"plan-" + id + "\""),
              std::string::npos)
        << id;
  }
  EXPECT_EQ(Count(page, "id=\"plan-"), model.Own.size());
  EXPECT_EQ(Count(page, "href=\"#plan-"), 0u);
  const std::string warnings = Between(page, "<section id=\"avisos\">", "</section>");
  EXPECT_EQ(Count(warnings, "data-planeta=\"9\""), 1u);
  EXPECT_EQ(Count(warnings, "data-planeta=\"12\""), 2u);
  EXPECT_EQ(Count(warnings, "data-planeta=\"\""), 1u);
}

TEST(WebPageTest, NoWarningSaysSo) {
  WebPageModel model = Model();
  model.Warnings.clear();
  for (WebPlanet& planet : model.Own) planet.Warnings.clear();
  const std::string page = Page(model);
  EXPECT_NE(page.find("<h2>Avisos</h2>\n<p>Ningún aviso este turno.</p>"), std::string::npos);
  EXPECT_EQ(Count(page, "class=\"cuenta\""), 0u);
}

TEST(WebPageTest, EveryOwnPlanetHasItsChartAndData) {
  const std::string page = Page(Model());
  EXPECT_EQ(Count(page, "<article class=\"planeta\""), 3u);
  EXPECT_EQ(Count(page, "<script type=\"application/json\" class=\"datos\">"), 3u);
  // Between keeps its opening text, which has to be cut off before the rest can be read as JSON.
  // This is the first own planet, number 12.
  const testing::JsonValue data =
      testing::ReadJson(Between(page, "class=\"datos\">", "</script>")
                            .substr(std::string("class=\"datos\">").size()));
  ASSERT_EQ(data.Fields.at("turnos").Items.size(), 4u);
  EXPECT_EQ(data.Fields.at("turnos").Items[3].Items[0].Text, "48");
  // Planet 12 starts at 1000 clans and gains one each turn, so turn 48 has 1000 + 48 - 45 = 1003.
  EXPECT_EQ(data.Fields.at("turnos").Items[3].Items[1].Text, "1003");
  EXPECT_EQ(data.Fields.at("turnos").Items[3].Items[4].Text, "") << "no natives: null";
}

// Turns and counts read as the page's other figures: from five digits on,
// grouped by thousands.
TEST(WebPageTest, TurnsAreSpanishFiguresToo) {
  WebPageModel model = Model();
  model.TurnNumber = 12000;
  model.Empire = {{12000, 21005, 541}, {12001, 21008, 600}};
  for (WebPlanet& planet : model.Own) {
    planet.Now[FigureColumn("turno")] = Integer(12000);
    for (std::size_t i = 0; i < planet.Turns.size(); ++i)
      planet.Turns[i][TurnColumn("turno")] = Integer(12000 + static_cast<int64_t>(i));
  }
  model.Own[0].ReadyTurn = 2;
  const std::string page = Page(model);
  for (std::string_view shown :
       {"- Turno 12.000</title>", "<p>Turno 12.000 ·", "del turno 12.000</summary>",
        "class=\"tur\">Turno 12.000</text>", "class=\"tur fin\">12.003</text>",
        "class=\"sbt fin\">Minerales y MCs: 12.002</text>"})
    EXPECT_NE(page.find(shown), std::string::npos) << shown;
  // The embedded data keeps plain numbers; nothing shown does.
  for (std::string_view plain : {" 12000", ">12000"})
    EXPECT_EQ(page.find(plain), std::string::npos) << plain;
}

// A forecast missed shows before the figure the files hold, in the page's
// figures; data-previsto keeps the spreadsheet's.
TEST(WebPageTest, AForecastMissedIsShownAsASpanishFigure) {
  WebPageModel model = Model();
  model.Memory.EarlierTurn = 44;
  model.Memory.Misses = {{{12, "Uno"}, {{"mc", 31234, 25417}, {"minas", 300, 310}}}};
  const std::string page = Page(model);
  // The figure forecast is 31234 and the one found 25417. data-ver is added only where the page's
  // spelling differs from the plain one, so 300 below goes without it.
  EXPECT_NE(
      page.find("<td data-col=\"mc\" data-previsto=\"31234\" data-ver=\"31.234\">25.417</td>"),
      std::string::npos);
  EXPECT_NE(page.find("<td data-col=\"minas\" data-previsto=\"300\">310</td>"), std::string::npos);
}

// Points of a chart's polyline, as (x, y).
std::vector<std::pair<int, int>> Points(const std::string& svg) {
  std::vector<std::pair<int, int>> points;
  // Only the first polyline is read. The 8 characters dropped are the attribute's name, equals
  // sign and opening quote, which Between leaves in.
  std::string list = Between(svg, "points=\"", "\"/>").substr(8);
  for (std::size_t at = 0; at < list.size();) {
    // The list reads "x,y x,y": a comma splits each pair and a space ends it. The last pair has no
    // space after it, so `end` is npos, substr takes what is left and the loop is brought to its
    // end.
    const std::size_t comma = list.find(',', at), end = list.find(' ', comma);
    points.emplace_back(std::stoi(list.substr(at, comma - at)),
                        std::stoi(list.substr(comma + 1, end - comma - 1)));
    at = end == std::string::npos ? list.size() : end + 1;
  }
  return points;
}

TEST(WebChartTest, HighestValueOnTopLowestOnTheAxisTurnsToScale) {
  Chart chart{"t", {45, 46, 50}, {{"MCs", {{"MCs", "mc", {10.0, 30000.0, 20.0}}}}}, std::nullopt};
  platform::MemoryOutput output;
  HtmlBuffer html(output);
  AppendChart(chart, html);
  // The buffer must be flushed before the output's bytes are read.
  html.Flush();
  const std::string svg = output.Bytes();
  const std::vector<std::pair<int, int>> points = Points(svg);
  ASSERT_EQ(points.size(), 3u);
  // In the plot's coordinates, 40 high, its axis at the bottom.
  EXPECT_EQ(points[1].second, 0) << "the highest value at the top";
  EXPECT_EQ(points[0].second, 40) << "the lowest on the axis";
  // The axis runs from 150 to 630, a width of 480. Points count from the plot's own left edge, so
  // the last turn is at 480 and turn 46 at 480 / 5 = 96.
  EXPECT_NE(svg.find("<line x1=\"150\" x2=\"630\" y1=\"48\" y2=\"48\" class=\"eje\"/>"),
            std::string::npos);
  // Turn 46 is a fifth of the way from 45 to 50.
  EXPECT_EQ(points[0].first, 0);
  EXPECT_EQ(points[1].first, 96);
  EXPECT_EQ(points[2].first, 480);
  EXPECT_NE(svg.find(">30.000</text>"), std::string::npos) << "the range is labelled";
  EXPECT_NE(svg.find(">10</text>"), std::string::npos);
}

// One value over every turn is labelled once, not as a range from it to it.
TEST(WebChartTest, ALevelPanelShowsItsOneValueOnce) {
  Chart chart{"t",
              {45, 46, 47},
              {{"MCs", {{"MCs", "mc", {6000.0, 6000.0, 6000.0}}}},
               {"Clanes", {{"colonos", "col", {6000.0, 6100.0, 6200.0}}}}},
              std::nullopt};
  platform::MemoryOutput output;
  HtmlBuffer html(output);
  AppendChart(chart, html);
  html.Flush();
  const std::string svg = output.Bytes();
  // Labels written before the first polyline belong to the first panel, so this part shows the
  // level panel by itself.
  const std::string level = svg.substr(0, svg.find("<polyline"));
  EXPECT_EQ(Count(level, ">6000</text>"), 1u) << level;
  EXPECT_NE(level.find("y=\"32\">6000</text>"), std::string::npos) << "beside the level line";
  // One is the level panel's single label, the other the lower end of the second panel, which runs
  // from 6000 to 6200.
  EXPECT_EQ(Count(svg, ">6000</text>"), 2u) << "the rising panel keeps both ends";
  EXPECT_NE(svg.find(">6200</text>"), std::string::npos);
}

TEST(WebChartTest, ATurnWithoutAFigureHasNoPoint) {
  Chart chart{"t",
              {45, 46, 47},
              {{"Clanes", {{"nativos", "nat", {5.0, std::nullopt, 7.0}}}}},
              std::nullopt};
  platform::MemoryOutput output;
  HtmlBuffer html(output);
  AppendChart(chart, html);
  html.Flush();
  // The turn without a figure is left out of the line rather than drawn as a zero, so three turns
  // give two points.
  EXPECT_EQ(Points(output.Bytes()).size(), 2u);
}

}  // namespace
}  // namespace keldran::writers::web
