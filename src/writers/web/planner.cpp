// The planner's places in the markup: the module and what it plans with,
// written once; each planet's planner and the empire's, closed and hidden
// until the script has compiled the module and builds their controls; the
// orders of this turn. Without scripting or WebAssembly they stay hidden
// and a line says why.
#include <string>

#include "analysis/figure_columns.h"
#include "writers/web/base64.h"
#include "writers/web/planner_module_file.h"
#include "writers/web/planner_words.h"
#include "writers/web/sections.h"

namespace keldran::writers::web {
namespace {

// The game (its identifier's byte), player and turn also name the plans the
// browser keeps for this page.
void AppendPlannerSettings(const WebPageModel& model, HtmlBuffer& html) {
  html << "{\"partida\":" << int64_t{static_cast<unsigned char>(model.GameId)}
       << ",\"raza\":" << int64_t{model.PlayerRace} << ",\"turno\":" << int64_t{model.TurnNumber}
       << ",\"turnos\":" << int64_t{model.ForecastTurns} << ",\"ajustes\":[";
  for (std::size_t i = 0; i < model.PlannerSettings.size(); ++i)
    html << (i ? "," : "") << int64_t{model.PlannerSettings[i]};
  html << "],\"columnas\":[";
  for (std::size_t i = 0; i < analysis::kFigureColumnCount; ++i)
    (html << (i ? "," : "")).Json(analysis::kFigureColumns[i]);
  html << "],\"palabras\":" << PlannerWordsJson() << "}";
}

}  // namespace

void AppendPlannerData(const WebContext& context) {
  if (!HasPlannerModule()) return;
  HtmlBuffer& html = context.Html;
  html << "<script type=\"application/json\" id=\"planificador\">";
  AppendPlannerSettings(context.Model, html);
  std::string module;
  AppendBase64(kPlannerModule, module);
  html << "</script>\n<script type=\"application/octet-stream\" id=\"modulo-planificador\">"
       << module << "</script>\n";
}

void AppendEmpirePlanner(const WebContext& context) {
  HtmlBuffer& html = context.Html;
  if (!HasPlannerModule()) {
    html << "<p class=\"nota\">El planificador no está en esta versión del "
            "programa.</p>\n";
    return;
  }
  html << "<noscript><p class=\"nota\">El planificador necesita JavaScript y "
          "WebAssembly.</p></noscript>\n<p class=\"nota\" id=\"planificador-aviso\" hidden></p>\n"
          "<details class=\"planificador\" data-planificador=\"todos\" hidden><summary>"
          "Planificador del imperio</summary></details>\n";
}

// The orders module fills the list, folded beyond 20 planets.
void AppendThisTurnOrders(const WebContext& context) {
  if (!HasPlannerModule()) return;
  context.Html
      << "<section id=\"ordenes-turno\" class=\"ordenes\" hidden>\n<h2>Órdenes de este "
         "turno</h2>\n<div id=\"ordenes\"><p class=\"vacio\">Sin órdenes: aún no hay ningún "
         "plan.</p></div>\n<button type=\"button\" name=\"copiar_ordenes\">Copiar las "
         "órdenes como texto</button>\n</section>\n";
}

void AppendPlanetPlanner(const WebPlanet& planet, HtmlBuffer& html) {
  if (!HasPlannerModule()) return;
  html << "<details class=\"planificador\" data-planificador=\"" << PlanetId(planet)
       << "\" id=\"plan-" << PlanetId(planet)
       << "\" hidden><summary>Planificador: impuestos, construcciones y ventas</summary>"
          "</details>\n";
}

void AppendPlanetRecord(const WebPlanet& planet, HtmlBuffer& html) {
  if (!HasPlannerModule()) return;
  std::string record;
  AppendBase64(planet.Record, record);
  html << ",\"registro\":\"" << record << "\"";
}

}  // namespace keldran::writers::web
