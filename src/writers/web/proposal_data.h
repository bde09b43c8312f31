// Each own planet's proposed plan in the page's data, for «proponer».
#pragma once

#include "writers/rows/proposal_text.h"
#include "writers/web/html.h"
#include "writers/web/page_model.h"

namespace keldran::writers::web {

// Nothing for a planet that cannot be planned.
std::optional<WebProposal> WebProposalOf(const rows::ProposalLine& line);

// ,"propuesta":{"ordenes":{"colonos_suelo":1,…},"frase":…,"valor":…}: the
// words not 0; nothing without a proposal.
void AppendPlanetProposal(const WebPlanet& planet, HtmlBuffer& html);

}  // namespace keldran::writers::web
