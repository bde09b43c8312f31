// The overview tables: the table of the routes, one per route, and one of
// the planets of others.
#include <array>
#include <optional>

#include "writers/web/cells.h"
#include "writers/web/sections.h"

namespace keldran::writers::web {
namespace {

using analysis::FigureColumn;

struct OverviewColumn {
  std::size_t Column;           // the spreadsheet's
  std::string_view Heading;     // UTF-8, short
  std::string_view Title;       // UTF-8, the heading's meaning, or empty
  bool Summed = false;          // a route's total is the sum of its rows
  bool ForOthers = false;       // in the table of the planets of others too
  std::string_view Empty = {};  // what an empty figure shows: a planet without natives
};

constexpr std::string_view kNoNatives = "sin nativos";
constexpr std::string_view kNone = "–";  // an en dash, beside a «sin nativos»

// The key figures of a planet after its number and name: colonists against
// their limit, growth, taxes and happiness, income, structures against their
// limits, minerals. Of the planets of others, what they hold: clans,
// money, structures and minerals.
constexpr std::array<OverviewColumn, 22> kOverviewColumns = {{
    {FigureColumn("colonos"), "Colonos", "Clanes de colonos", true, true},
    {FigureColumn("colonos_max"), "Col. máx.", "Máximo de colonos", true},
    {FigureColumn("colonos_crecimiento"), "% Crec.", "% Crecimiento de los colonos", false},
    {FigureColumn("colonos_impuesto"), "% Imp.", "% Impuestos de los colonos", false},
    {FigureColumn("colonos_felicidad"), "Fel.", "Felicidad de los colonos", false},
    {FigureColumn("nativos"), "Nativos", "Clanes de nativos", true, true, kNoNatives},
    {FigureColumn("nativos_impuesto"), "% Imp. n.", "% Impuestos de los nativos", false, false,
     kNone},
    {FigureColumn("nativos_felicidad"), "Fel. n.", "Felicidad de los nativos", false, false, kNone},
    {FigureColumn("colonos_mc"), "MCs c.", "MCs de los colonos", true},
    {FigureColumn("nativos_mc"), "MCs n.", "MCs de los nativos", true, false, kNone},
    {FigureColumn("mc"), "MCs", "MCs en el planeta", true, true},
    {FigureColumn("supplies"), "Supplies", "", true, true},
    {FigureColumn("minas"), "Minas", "", true, true},
    {FigureColumn("minas_max"), "Minas máx.", "Minas máximas", true},
    {FigureColumn("factorias"), "Fact.", "Factorías", true, true},
    {FigureColumn("factorias_max"), "Fact. máx.", "Factorías máximas", true},
    {FigureColumn("defensas"), "Def.", "Defensas", true, true},
    {FigureColumn("defensas_max"), "Def. máx.", "Defensas máximas", true},
    {FigureColumn("neutronium_superficie"), "Neu.", "Neutronium en superficie", true, true},
    {FigureColumn("duranium_superficie"), "Dur.", "Duranium en superficie", true, true},
    {FigureColumn("tritanium_superficie"), "Tri.", "Tritanium en superficie", true, true},
    {FigureColumn("molybdenum_superficie"), "Mol.", "Molybdenum en superficie", true, true},
}};

constexpr std::size_t kOwnerName = FigureColumn("propietario_nombre");

void AppendHeading(const OverviewColumn& column, bool titled, HtmlBuffer& html) {
  html << "<th";
  if (titled && !column.Title.empty()) html << " title=\"" << column.Title << "\"";
  html << ">" << column.Heading << "</th>";
}

// Own planets have a warnings column, the planets of others their owner.
// Of a hundred route tables only the first explains its abbreviations; the
// script gives the others its titles.
void AppendHeadings(bool own, bool titled, HtmlBuffer& html) {
  html << "<thead><tr><th>Planeta</th><th class=\"t\">Nombre</th>"
       << (!own     ? "<th class=\"t\">Propietario</th>"
           : titled ? "<th title=\"Avisos del planeta\">Avisos</th>"
                    : "<th>Avisos</th>");
  for (const OverviewColumn& column : kOverviewColumns)
    if (own || column.ForOthers) AppendHeading(column, titled, html);
  html << "</tr></thead>\n<tbody>\n";
}

void AppendRow(const WebPlanet& planet, bool own, HtmlBuffer& html) {
  const int64_t id = PlanetId(planet);
  html << "<tr data-planeta=\"" << id << "\"><td data-col=\"planeta\">" << id
       << "<td data-col=\"nombre\" class=\"t\">";
  if (own)
    AppendPlanetLink(planet, html);
  else
    html.Utf8(planet.Text(analysis::PlanetText::Name));
  if (own)
    AppendWarningCell(planet.Warnings.size(), html);
  else
    AppendDataCell(html, kOwnerName, ViewOf(kOwnerName, planet.Cell(kOwnerName), planet.Texts, ""));
  for (const OverviewColumn& column : kOverviewColumns)
    if (own || column.ForOthers)
      AppendDataCell(html, column.Column,
                     ViewOf(column.Column, planet.Cell(column.Column), planet.Texts, column.Empty));
  html << "</tr>\n";
  html.Pass();
}

// The sum of a column's figures; none when every row's is empty.
std::optional<int64_t> ColumnSum(const std::vector<const WebPlanet*>& planets, std::size_t column) {
  std::optional<int64_t> sum;
  for (const WebPlanet* planet : planets) {
    const analysis::Cell& cell = planet->Cell(column);
    if (cell.Kind == analysis::CellKind::Integer) sum = sum.value_or(0) + cell.Integer;
  }
  return sum;
}

// A column that is not summed has an empty cell under it; one where no
// planet has a figure says why.
void AppendSumCell(const std::vector<const WebPlanet*>& planets, const OverviewColumn& column,
                   HtmlBuffer& html) {
  const std::optional<int64_t> sum =
      column.Summed ? ColumnSum(planets, column.Column) : std::nullopt;
  if (!sum) {
    html << "<td>" << (column.Summed && !planets.empty() ? column.Empty : std::string_view());
    return;
  }
  html << "<td data-col=\"" << analysis::kFigureColumns[column.Column] << "\">";
  html.Figure(*sum);
}

std::size_t WarningSum(const std::vector<const WebPlanet*>& planets) {
  std::size_t sum = 0;
  for (const WebPlanet* planet : planets) sum += planet->Warnings.size();
  return sum;
}

void AppendPlanetCount(std::size_t count, HtmlBuffer& html) {
  html.Figure(static_cast<int64_t>(count)) << (count == 1 ? " planeta" : " planetas");
}

void AppendTotals(const std::vector<const WebPlanet*>& planets, bool own, HtmlBuffer& html) {
  html << "</tbody>\n<tfoot><tr><td class=\"t\" colspan=\"2\">Total, ";
  AppendPlanetCount(planets.size(), html);
  html << "</td>";
  if (own)
    AppendWarningCell(WarningSum(planets), html);
  else
    html << "<td>";
  for (const OverviewColumn& column : kOverviewColumns)
    if (own || column.ForOthers) AppendSumCell(planets, column, html);
  html << "</tr></tfoot>\n";
}

// Returns whether it wrote a table.
bool AppendOverviewTable(const std::vector<const WebPlanet*>& planets, bool own, bool titled,
                         HtmlBuffer& html) {
  if (planets.empty()) {
    html << "<p>Ningún planeta.</p>\n";
    return false;
  }
  html << "<div class=\"desp\"><table class=\"ord resumen\">\n";
  AppendHeadings(own, titled, html);
  for (const WebPlanet* planet : planets) AppendRow(*planet, own, html);
  AppendTotals(planets, own, html);
  html << "</table></div>\n";
  return true;
}

std::vector<const WebPlanet*> RoutePlanets(const WebContext& context, const WebRoute& route) {
  std::vector<const WebPlanet*> planets;
  for (std::size_t index : route.Planets) planets.push_back(&context.Model.Own[index]);
  return planets;
}

// One row per route with its planet count and totals, linked to its table.
void AppendRouteList(const WebContext& context) {
  HtmlBuffer& html = context.Html;
  html << "<div class=\"desp\"><table class=\"ord rutas\">\n<thead><tr><th class=\"t\">Ruta</th>"
       << "<th>Planetas</th><th>Avisos</th>";
  for (const OverviewColumn& column : kOverviewColumns)
    if (column.Summed) AppendHeading(column, true, html);
  html << "</tr></thead>\n<tbody>\n";
  for (std::size_t r = 0; r < context.Model.Routes.size(); ++r) {
    const WebRoute& route = context.Model.Routes[r];
    const std::vector<const WebPlanet*> planets = RoutePlanets(context, route);
    html << "<tr data-ruta=\"" << static_cast<int64_t>(r + 1)
         << "\"><td class=\"t\"><a href=\"#ruta-" << static_cast<int64_t>(r + 1) << "\">";
    html.Cp850(route.Name) << "</a></td><td>";
    html.Figure(static_cast<int64_t>(planets.size())) << "</td><td>";
    html.Figure(static_cast<int64_t>(WarningSum(planets))) << "</td>";
    for (const OverviewColumn& column : kOverviewColumns)
      if (column.Summed) AppendSumCell(planets, column, html);
    html << "</tr>\n";
  }
  html << "</tbody>\n</table></div>\n";
}

}  // namespace

void AppendPlanetLink(const WebPlanet& planet, HtmlBuffer& html) {
  html << "<a href=\"#p" << PlanetId(planet) << "\">";
  html.Utf8(planet.Text(analysis::PlanetText::Name)) << "</a>";
}

void AppendRouteTables(const WebContext& context) {
  HtmlBuffer& html = context.Html;
  html << "<section id=\"rutas\">\n<h2>Planetas por ruta</h2>\n";
  AppendRouteList(context);
  bool titled = true;
  for (std::size_t r = 0; r < context.Model.Routes.size(); ++r) {
    const WebRoute& route = context.Model.Routes[r];
    html << "<h3 id=\"ruta-" << static_cast<int64_t>(r + 1) << "\">Ruta: ";
    html.Cp850(route.Name) << "</h3>\n";
    if (AppendOverviewTable(RoutePlanets(context, route), true, titled, html)) titled = false;
  }
  html << "</section>\n";
}

void AppendOtherPlanets(const WebContext& context) {
  context.Html << "<section id=\"otros\">\n<h2>Planetas nuevos</h2>\n"
               << "<p class=\"nota\">Los planetas que no son de la raza del jugador.</p>\n";
  std::vector<const WebPlanet*> planets;
  for (const WebPlanet& planet : context.Model.Others) planets.push_back(&planet);
  AppendOverviewTable(planets, false, true, context.Html);
  context.Html << "</section>\n";
}

}  // namespace keldran::writers::web
