// A planet's full figures and forecast table, which the page's script
// builds when the planet's section opens: their labels, written once for
// the whole page, and each planet's figures, compact, as JSON.
#pragma once

#include "writers/web/html.h"
#include "writers/web/page_model.h"

namespace keldran::writers::web {

// {"g":[[title,[label,…]],…],"m":[title,[figure,…],[mineral,…]],"p":[heading,…]}:
// the groups of the full figures, the mineral table and the forecast table.
void AppendFigureLabels(const WebPageModel& model, HtmlBuffer& html);

// {"f":[figure,…],"t":[[number,…],…]}: the figures of the groups, then the
// mineral table's row by row (whole numbers as numbers, any other as the
// page shows it, "" for a figure the block does not show); then the
// forecast table's rows as numbers (null for none). The script writes the
// numbers as Spanish figures.
void AppendPlanetFigures(const WebPlanet& planet, HtmlBuffer& html);

}  // namespace keldran::writers::web
