// A planet's full figures and forecast table, which the page's script
// builds when the planet's section opens: their labels, written once for
// the whole page, and each planet's figures, compact, as JSON.
#pragma once

#include "writers/web/html.h"
#include "writers/web/page_model.h"

namespace keldran::writers::web {

// {"grupos":[{"titulo":…,"cifras":[label,…]},…],
//  "minerales":{"titulo":…,"cifras":[figure,…],"nombres":[mineral,…]},
//  "prevision":[heading,…],"columnaNativos":column}: the groups of the full
// figures, the mineral table and the forecast table (the column of the
// natives' clans, «sin nativos» where they are missing).
void AppendFigureLabels(const WebPageModel& model, HtmlBuffer& html);

// {"cifras":[figure,…],"turnos":[[number,…],…],"pasados":n}: the figures of the groups, then the
// mineral table's row by row (whole numbers as numbers, any other as the
// page shows it, "" for a figure the block does not show); then the
// forecast table's rows as numbers (null for none). The script writes the
// numbers as Spanish figures. "pasados", present when some are, counts the
// earlier turns first among the rows.
void AppendPlanetFigures(const WebPlanet& planet, HtmlBuffer& html);

}  // namespace keldran::writers::web
