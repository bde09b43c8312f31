// Each own planet's proposed plan in the page's data, for «proponer».
#pragma once

#include "writers/rows/proposals.h"
#include "writers/web/html.h"
#include "writers/web/page_model.h"

namespace keldran::writers::web {

// Nothing for a planet that cannot be planned.
std::optional<WebProposal> WebProposalOf(const rows::PlanetProposal& made);

// ,"propuesta":{"ordenes":[0,…,1],"frena":[[1,1,12]]}: the order words in
// their table's order (the page's «palabras»), and, only where a limit held
// a build back, [limit, structure, built] by the limits' and structures'
// order; nothing without a proposal.
void AppendPlanetProposal(const WebPlanet& planet, HtmlBuffer& html);

}  // namespace keldran::writers::web
