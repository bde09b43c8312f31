#include "planner/planned_rows.h"

#include <algorithm>
#include <optional>

#include "analysis/analysis_context.h"
#include "analysis/forecast.h"
#include "analysis/searches/proposal.h"
#include "planner/plannable.h"

namespace keldran::planner {
namespace {

constexpr int16_t kLastTurn = analysis::kLastForecastTurn;

bool TurnsAreValid(const PlanRequest& request) {
  return request.TurnNumber >= 0 && request.Turns >= 0 &&
         request.Turns <= analysis::kMostForecastTurns &&
         request.TurnNumber + request.Turns <= kLastTurn;
}

// What a request is planned from, once every check has passed.
struct Checked {
  record::PlanetRecord Planet;
  analysis::Orders Orders;
  analysis::AnalysisContext Context;
};

// The planet, its orders and its context, or the refusal's value.
std::optional<Checked> Check(const PlanRequest& request, int32_t& refusal) {
  refusal = 0;
  const std::optional<analysis::Orders> orders = FromOrderWords(request.Orders);
  if (request.PlayerRace < 1 || request.PlayerRace > 11)
    refusal = Refused("raza_fuera");
  else if (!TurnsAreValid(request))
    refusal = Refused("turnos_fuera");
  else if (!orders)
    refusal = Refused("orden_fuera");
  if (refusal != 0) return std::nullopt;
  const record::PlanetRecord planet = record::DecodePlanetRecord(request.Record);
  if (!CanPlan(planet)) {
    refusal = Refused("temperatura_fuera");
    return std::nullopt;
  }
  return Checked{
      planet, *orders,
      analysis::AnalysisContext{request.Settings, static_cast<int16_t>(request.PlayerRace),
                                static_cast<int16_t>(request.TurnNumber)}};
}

// Growing first ends at a turn after the current one, within the rows.
bool GrowsUntilWithin(const analysis::Orders& orders, const PlanRequest& request) {
  const int32_t until = orders.ColonistGrowUntil;
  return until == 0 || (until > request.TurnNumber && until <= request.TurnNumber + request.Turns);
}

// The cell starts from its defaults, so the Unused bytes are set to zero.
PlannedCell ToPlannedCell(const analysis::Cell& cell) {
  PlannedCell planned;
  planned.Kind = static_cast<uint8_t>(cell.Kind);
  planned.Text = static_cast<uint8_t>(cell.Text);
  planned.Integer = cell.Integer;
  planned.Real = cell.Real;
  return planned;
}

}  // namespace

int32_t WritePlannedRows(const PlanRequest& request, std::span<PlannedCell> cells) {
  int32_t refusal = 0;
  const std::optional<Checked> checked = Check(request, refusal);
  if (!checked) return refusal;
  if (!GrowsUntilWithin(checked->Orders, request)) return Refused("orden_fuera");
  const std::size_t rows = static_cast<std::size_t>(request.Turns) + 1;
  if (cells.size() < rows * analysis::kFigureColumnCount) return Refused("sin_sitio");
  std::size_t next = 0;
  for (const analysis::PlanetAnalysis& block :
       analysis::ForecastPlanet(checked->Planet, checked->Context, request.Turns, checked->Orders))
    for (const analysis::Cell& cell : analysis::MakePlanetRow(block))
      cells[next++] = ToPlannedCell(cell);
  return static_cast<int32_t>(rows);
}

int32_t WriteProposal(const PlanRequest& request, std::span<int32_t, kProposalAnswerWords> words) {
  int32_t refusal = 0;
  const std::optional<Checked> checked = Check(request, refusal);
  if (!checked) return refusal;
  const analysis::Proposal proposal =
      analysis::ProposePlan(checked->Planet, checked->Context, request.Turns);
  const OrderWordArray orders = ToOrderWords(proposal.Orders);
  std::copy(orders.begin(), orders.end(), words.begin());
  const std::span<int32_t, kProposalWords> held = words.subspan<kOrderWords>();
  held[ProposalWord("planeable")] = proposal.Plannable;
  constexpr std::size_t kFirstHeld = ProposalWord("frena_felcol");
  for (std::size_t limit = 0; limit < analysis::kPlanLimits; ++limit) {
    const analysis::HeldBuild& build = proposal.HeldBy[limit];
    held[kFirstHeld + 3 * limit] = build.Held;
    held[kFirstHeld + 3 * limit + 1] = static_cast<int32_t>(build.Of);
    held[kFirstHeld + 3 * limit + 2] = build.Built;
  }
  return 0;
}

int32_t WriteThisTurn(const PlanRequest& request, std::span<int32_t, kThisTurnWords> outcome) {
  int32_t refusal = 0;
  const std::optional<Checked> checked = Check(request, refusal);
  if (!checked) return refusal;
  const analysis::OrdersOutcome applied =
      analysis::ApplyTurnOrders(checked->Planet, checked->Orders, request.Settings);
  outcome[ThisTurnWord("factorias")] = applied.FactoriesBuilt;
  outcome[ThisTurnWord("minas")] = applied.MinesBuilt;
  outcome[ThisTurnWord("defensas")] = applied.DefensesBuilt;
  outcome[ThisTurnWord("vendidas")] = applied.SuppliesSold;
  outcome[ThisTurnWord("vendidas_para_construir")] = applied.SuppliesSoldToBuild;
  outcome[ThisTurnWord("colonos_impuesto")] = applied.Planet.ColonistTax;
  outcome[ThisTurnWord("nativos_impuesto")] = applied.Planet.NativeTax;
  return 0;
}

}  // namespace keldran::planner
