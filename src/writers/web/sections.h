// The sections of the web page, each written from the page's model.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "writers/web/html.h"
#include "writers/web/page_model.h"

namespace keldran::writers::web {

struct WebContext {
  const WebPageModel& Model;
  HtmlBuffer& Html;
};

inline int64_t PlanetId(const WebPlanet& planet) {
  return planet.Cell(analysis::FigureColumn("planeta")).Integer;
}

// The planet's name, linked to its section.
void AppendPlanetLink(const WebPlanet& planet, HtmlBuffer& html);
// «3 avisos», «1 aviso»; nothing without one.
void AppendWarningCount(std::size_t count, HtmlBuffer& html);
// The id of a warning's item in the warnings section: planet, kind, detail.
void AppendWarningAnchor(const analysis::Warning& warning, HtmlBuffer& html);
// A table's cell of the planet's warnings, marked when there are any.
void AppendWarningCell(std::size_t count, HtmlBuffer& html);

// The empire's totals (each own planet once) and its chart over the horizon.
void AppendEmpireTotals(const WebContext& context);
// Every warning of the own planets, in three groups: urgent, gains, notices.
void AppendWarnings(const WebContext& context);
// «Cambios desde el turno P» and «Previsión y realidad»: what changed since
// the newest earlier turn kept, and its forecast against the files now.
void AppendTurnMemory(const WebContext& context);
// The own planets that hold or will hold a starbase's minerals.
void AppendStarbaseCandidates(const WebContext& context);
// The table of the routes, then one overview table per route with its totals.
void AppendRouteTables(const WebContext& context);
// The planets of others, in one overview table.
void AppendOtherPlanets(const WebContext& context);
// Every planet's id, name, temperature and routes, once, for the page's script.
void AppendPlanetIndex(const WebContext& context);
// The planner's module and what it plans with, once, for the page's script.
void AppendPlannerData(const WebContext& context);
// The empire's planner, in the totals section.
void AppendEmpirePlanner(const WebContext& context);
// «Órdenes de este turno», after the warnings: empty until a plan is made.
void AppendThisTurnOrders(const WebContext& context);
// A planet's planner, which the script fills once the module is compiled;
// its id is «plan-» and the planet's id, for the links to it.
void AppendPlanetPlanner(const WebPlanet& planet, HtmlBuffer& html);
// The planet's record, a key of its data for the planner.
void AppendPlanetRecord(const WebPlanet& planet, HtmlBuffer& html);
// Each own planet: its chart, key figures and warnings, and the data its
// full figures and forecast table are built from.
void AppendPlanetSections(const WebContext& context);

}  // namespace keldran::writers::web
