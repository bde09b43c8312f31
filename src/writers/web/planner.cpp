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

void AppendPlannerSettings(const WebPageModel& model, HtmlBuffer& html) {
  html << "{\"raza\":" << int64_t{model.PlayerRace} << ",\"turno\":" << int64_t{model.TurnNumber}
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
    html << "<p class=\"nota\">El planificador no est\xC3\xA1 en esta versi\xC3\xB3n del "
            "programa.</p>\n";
    return;
  }
  html << "<noscript><p class=\"nota\">El planificador necesita JavaScript y "
          "WebAssembly.</p></noscript>\n<p class=\"nota\" id=\"planificador-aviso\" hidden></p>\n"
          "<details class=\"planificador\" data-planificador=\"todos\" hidden><summary>"
          "Planificador del imperio</summary></details>\n"
          "<div class=\"ordenes\" hidden><h3>\xC3\x93rdenes de este turno</h3><div "
          "id=\"ordenes\"><p class=\"vacio\">Sin \xC3\xB3rdenes: a\xC3\xBAn no hay ning\xC3\xBAn "
          "plan.</p></div><button type=\"button\" name=\"copiar_ordenes\">Copiar las "
          "\xC3\xB3rdenes como texto</button></div>\n";
}

void AppendPlanetPlanner(const WebPlanet& planet, HtmlBuffer& html) {
  if (!HasPlannerModule()) return;
  html << "<details class=\"planificador\" data-planificador=\"" << PlanetId(planet)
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
