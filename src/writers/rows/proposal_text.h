// The words of a proposed plan, in UTF-8, for the workbook and the page:
// its orders' rules as named values, the limits that held it back, and the
// sentence of its orders and gain.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/orders.h"
#include "rules/settings.h"
#include "writers/rows/proposals.h"

namespace keldran::writers::rows {

// The player's limits the proposals keep.
struct PlanLimits {
  int32_t ColonistFloor = 70;  // FELCOL
  int32_t NativeFloor = 70;    // FELNAT
  int32_t Reserve = 0;         // RESERVA
};
PlanLimits LimitsOf(const rules::Settings& settings);

// «sin orden», «tasa», «estable», «suelo».
std::string_view ColonistRule(const analysis::Orders& orders);
// «sin orden», «tasa», «mejor», «suelo».
std::string_view NativeRule(const analysis::Orders& orders);

// The keys of the limits that held back one of the proposal's builds,
// «FELCOL», «FELNAT», «RESERVA» in that order, joined by «, ».
std::string LimitsThatHeld(const analysis::Proposal& proposal);

// «Propuesta: impuesto de los colonos con suelo 70, ...; minas hasta el
// máximo sin pasar de los límites. En el turno 56: +1240 MCs, ...», then
// the limits that stopped it and a reserve the planet lacks now; or why
// the planet has no plan.
std::string ProposalSentence(const PlanetProposal& proposal, const PlanLimits& limits);

// A planet's proposal as the workbook and the page show it.
struct ProposalLine {
  int16_t PlanetId = 0;
  std::string Name;   // UTF-8
  std::string Route;  // UTF-8
  const PlanetProposal* Proposal = nullptr;
  std::string Sentence;
};

// The run's proposals, once all are made, in the order of its planets.
std::vector<ProposalLine> ProposalLines(const RowContext& context, ProposalRun& run);

}  // namespace keldran::writers::rows
