#include "writers/web/proposal_data.h"

#include "planner/order_words.h"

namespace keldran::writers::web {

std::optional<WebProposal> WebProposalOf(const rows::PlanetProposal& made) {
  const analysis::Proposal& proposal = made.Proposal;
  if (!proposal.Plannable) return std::nullopt;
  WebProposal web{planner::ToOrderWords(proposal.Orders), {}};
  for (std::size_t limit = 0; limit < proposal.HeldBy.size(); ++limit)
    if (const analysis::HeldBuild& held = proposal.HeldBy[limit]; held.Held)
      web.Held.push_back({static_cast<int32_t>(limit), static_cast<int32_t>(held.Of), held.Built});
  return web;
}

void AppendPlanetProposal(const WebPlanet& planet, HtmlBuffer& html) {
  if (!planet.Proposal) return;
  const WebProposal& proposal = *planet.Proposal;
  html << ",\"propuesta\":{\"ordenes\":[";
  for (std::size_t i = 0; i < proposal.Words.size(); ++i)
    html << (i ? "," : "") << int64_t{proposal.Words[i]};
  html << "]";
  if (!proposal.Held.empty()) {
    html << ",\"frena\":[";
    for (std::size_t i = 0; i < proposal.Held.size(); ++i) {
      const auto& [limit, structure, built] = proposal.Held[i];
      html << (i ? ",[" : "[") << int64_t{limit} << "," << int64_t{structure} << ","
           << int64_t{built} << "]";
    }
    html << "]";
  }
  html << "}";
}

}  // namespace keldran::writers::web
