#include "writers/web/page.h"

#include "writers/web/page_files.h"
#include "writers/web/planner_module_file.h"
#include "writers/web/sections.h"

namespace keldran::writers::web {
namespace {

// Nothing may reach outside the file: no script, style, font or image from
// anywhere else, whatever the names of the game hold; of the inline scripts
// only the page's own runs.
void AppendPolicy(HtmlBuffer& html) {
  // The browser runs an inline script only if its hash matches, so the hash must be that of the
  // exact bytes of kWebScript.
  html << "default-src 'none'; style-src 'unsafe-inline'; script-src '" << kWebScriptHash << "'";
  // Lets the browser compile WebAssembly, which the policy would otherwise block; added only when
  // there is a planner module.
  if (HasPlannerModule()) html << " 'wasm-unsafe-eval'";
}

void AppendHead(const WebPageModel& model, HtmlBuffer& html) {
  html << "<!DOCTYPE html>\n<html lang=\"es\">\n<head>\n<meta charset=\"utf-8\">\n"
       << "<meta http-equiv=\"Content-Security-Policy\" content=\"";
  AppendPolicy(html);
  html << "\">\n"
       << "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
       << "<title>Informe de economía - ";
  html.Cp850(model.RaceName) << " - Turno ";
  html.Figure(model.TurnNumber) << "</title>\n<style>" << kWebStyle << "</style>\n</head>\n";
}

void AppendHeading(const WebPageModel& model, HtmlBuffer& html) {
  html << "<header>\n<h1>";
  html.Cp850(model.RaceName) << "</h1>\n<p>Turno ";
  html.Figure(model.TurnNumber) << " · Partida ";
  html.Cp850(std::string_view(&model.GameId, 1));
  if (!model.GameName.empty()) (html << " · ").Cp850(model.GameName);
  html << " · Informe de economía</p>\n</header>\n";
}

// The filter box works only with scripting, which shows it.
void AppendNavigation(HtmlBuffer& html) {
  html << "<nav><a href=\"#totales\">Totales</a><a href=\"#avisos\">Avisos</a>"
       << "<a href=\"#cambios\">Cambios</a><a href=\"#prevision\">Previsión y realidad</a>"
       << "<a href=\"#starbases\">Candidatas a starbase</a><a href=\"#rutas\">Planetas por "
          "ruta</a><a href=\"#otros\">Planetas nuevos</a><a href=\"#planetas\">Planetas y "
          "previsión</a><input type=\"search\" id=\"filtro\" hidden "
          "placeholder=\"Buscar planeta (nombre o número)\" aria-label=\"Buscar planeta "
          "por nombre o número\"></nav>\n";
}

}  // namespace

void WriteWebPage(const WebPageModel& model, platform::TextOutput& output) {
  HtmlBuffer html(output);
  const WebContext context{model, html};
  AppendHead(model, html);
  html << "<body>\n";
  AppendHeading(model, html);
  AppendNavigation(html);
  html << "<main>\n";
  AppendEmpireTotals(context);
  AppendWarnings(context);
  AppendThisTurnOrders(context);
  AppendTurnMemory(context);
  AppendStarbaseCandidates(context);
  AppendRouteTables(context);
  AppendOtherPlanets(context);
  AppendPlanetSections(context);
  html << "</main>\n";
  AppendPlanetIndex(context);
  AppendPlannerData(context);
  html << "<script>" << kWebScript << "</script>\n</body>\n</html>\n";
  html.Flush();
}

}  // namespace keldran::writers::web
