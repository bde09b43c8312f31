// The empire's totals, its chart over the horizon and the starbase
// candidates.
#include <array>
#include <optional>
#include <string>

#include "writers/web/cells.h"
#include "writers/web/chart.h"
#include "writers/web/planner_module_file.h"
#include "writers/web/sections.h"

namespace keldran::writers::web {
namespace {

using analysis::FigureColumn;

// The order must follow the mineral columns: index m names the m-th block of
// analysis::kMineralColumns columns counted from kFirstSurface, and AppendMineralTotal relies on
// it. Reordering the names alone would put them over other minerals' sums.
constexpr std::array<std::string_view, 4> kMineralNames = {"Neutronium", "Duranium", "Tritanium",
                                                           "Molybdenum"};
constexpr std::size_t kFirstSurface = FigureColumn("neutronium_superficie");
constexpr std::size_t kFirstExtraction = FigureColumn("neutronium_extraccion");

// Reads Integer without looking at the cell's kind, so the column has to be one of whole numbers.
// With no own planets the sum is 0.
int64_t Sum(const WebContext& context, std::size_t column) {
  int64_t sum = 0;
  for (const WebPlanet& planet : context.Model.Own) sum += planet.Cell(column).Integer;
  return sum;
}

// The label goes into the page as markup, unescaped, so it must be a literal that is already valid
// HTML and not a name from the game.
void AppendTotal(std::string_view label, int64_t value, HtmlBuffer& html) {
  html << "<div><span>" << label << "</span><b>";
  html.Figure(value) << "</b></div>\n";
}

// Both sums step by the same offset. Tritanium, index 2, reads its surface at kFirstSurface + 2 *
// kMineralColumns and its extraction equally far after kFirstExtraction.
void AppendMineralTotal(const WebContext& context, std::size_t mineral) {
  HtmlBuffer& html = context.Html;
  const std::size_t offset = mineral * analysis::kMineralColumns;
  html << "<div><span>" << kMineralNames[mineral] << "</span><b>";
  html.Figure(Sum(context, kFirstSurface + offset)) << " <small>+";
  html.Figure(Sum(context, kFirstExtraction + offset)) << " por turno</small></b></div>\n";
}

// The panels are set before the loop, which indexes into them. Each turn adds one entry to Turns
// and one to either series, so that entry i belongs to turn i in all three.
void AppendEmpireChart(const WebContext& context) {
  Chart chart{"Imperio: colonos y MCs por turno", {}, {}, std::nullopt};
  chart.Panels = {{"Colonos", {{"colonos", "col", {}}}}, {"MCs", {{"MCs", "mc", {}}}}};
  for (const EmpireTurn& turn : context.Model.Empire) {
    chart.Turns.push_back(turn.Turn);
    chart.Panels[0].Series[0].Values.emplace_back(static_cast<double>(turn.Colonists));
    chart.Panels[1].Series[0].Values.emplace_back(static_cast<double>(turn.Megacredits));
  }
  AppendChart(chart, context.Html);
}

constexpr std::size_t kMissing = FigureColumn("starbase_faltan_mc");

void AppendCandidateRow(const WebPlanet& planet, HtmlBuffer& html) {
  html << "<tr data-planeta=\"" << PlanetId(planet) << "\"><td data-col=\"planeta\">"
       << PlanetId(planet) << "<td data-col=\"nombre\" class=\"t\">";
  AppendPlanetLink(planet, html);
  AppendWarningCell(planet.Warnings.size(), html);
  constexpr std::size_t kRoute = FigureColumn("ruta"), kPossible = FigureColumn("starbase_posible");
  AppendDataCell(html, kRoute, ViewOf(kRoute, planet.Cell(kRoute), planet.Texts));
  AppendDataCell(html, kPossible, ViewOf(kPossible, planet.Cell(kPossible), planet.Texts));
  AppendDataCell(html, kMissing,
                 ViewOf(kMissing, planet.Cell(kMissing), planet.Texts, "sin minerales"));
  html << "<td>";
  if (planet.ReadyTurn)
    html.Figure(planet.Turns[*planet.ReadyTurn][TurnColumn("turno")].Integer);
  else
    html << "más allá de la previsión";
  html << "</tr>\n";
}

// The forecast's sums of the own planets the planner cannot plan, which the
// empire's planner counts as they are.
void AppendUnplannedPlanets(const UnplannedPlanets& unplanned, HtmlBuffer& html) {
  html << "<script type=\"application/json\" id=\"sin-planificar\">{\"turnos\":[";
  for (std::size_t turn = 0; turn < unplanned.Sums.size(); ++turn) {
    html << (turn ? "," : "") << "{\"turno\":" << unplanned.Turns[turn];
    for (std::size_t i = 0; i < kEmpirePlanColumns.size(); ++i)
      (html << ",").Json(analysis::kFigureColumns[kEmpirePlanColumns[i]])
          << ":" << unplanned.Sums[turn][i];
    html << "}";
  }
  html << "]}</script>\n";
}

}  // namespace

void AppendEmpireTotals(const WebContext& context) {
  HtmlBuffer& html = context.Html;
  html << "<section id=\"totales\">\n<h2>Totales del imperio</h2>\n<div class=\"imperio\">\n<div "
          "class=\"tot\">\n";
  AppendTotal("Planetas propios", static_cast<int64_t>(context.Model.Own.size()), html);
  AppendTotal("Colonos (clanes)", Sum(context, FigureColumn("colonos")), html);
  AppendTotal("Nativos (clanes)", Sum(context, FigureColumn("nativos")), html);
  AppendTotal("MCs", Sum(context, FigureColumn("mc")), html);
  AppendTotal("MCs ganados por turno",
              Sum(context, FigureColumn("colonos_mc")) + Sum(context, FigureColumn("nativos_mc")),
              html);
  AppendTotal("Supplies", Sum(context, FigureColumn("supplies")), html);
  for (std::size_t mineral = 0; mineral < kMineralNames.size(); ++mineral)
    AppendMineralTotal(context, mineral);
  html << "</div>\n";
  if (!context.Model.Empire.empty()) AppendEmpireChart(context);
  html << "</div>\n";
  AppendEmpirePlanner(context);
  if (HasPlannerModule()) AppendUnplannedPlanets(context.Model.Unplanned, html);
  html << "</section>\n";
}

void AppendStarbaseCandidates(const WebContext& context) {
  HtmlBuffer& html = context.Html;
  std::vector<const WebPlanet*> candidates;
  for (const WebPlanet& planet : context.Model.Own)
    if (planet.EverCandidate) candidates.push_back(&planet);
  html << "<section id=\"starbases\">\n<h2>Candidatas a starbase</h2>\n"
       << "<p class=\"nota\">Planetas propios sin starbase que tienen, o tendrán dentro de "
       << "la previsión, el duranium, el tritanium y el molybdenum de una starbase en la "
       << "superficie.</p>\n";
  if (candidates.empty()) {
    html << "<p>Ninguna.</p>\n</section>\n";
    return;
  }
  html << "<div class=\"desp\"><table class=\"ord\">\n<thead><tr><th>Planeta</th><th "
          "class=\"t\">Nombre</th><th>Avisos</th><th class=\"t\">Ruta</th><th>Minerales "
          "ahora</th><th>MCs que faltan</th><th>Turno con minerales y MCs</th></tr></thead>\n"
          "<tbody>\n";
  for (const WebPlanet* planet : candidates) AppendCandidateRow(*planet, html);
  html << "</tbody>\n</table></div>\n</section>\n";
}

}  // namespace keldran::writers::web
