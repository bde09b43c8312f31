#include "planner/planned_rows.h"

#include <optional>

#include "analysis/analysis_context.h"
#include "analysis/forecast.h"
#include "rules/population.h"

namespace keldran::planner {
namespace {

constexpr int32_t Refused(PlanRefusal refusal) { return static_cast<int32_t>(refusal); }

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
    refusal = Refused(PlanRefusal::BadRace);
  else if (!TurnsAreValid(request))
    refusal = Refused(PlanRefusal::BadTurns);
  else if (!orders)
    refusal = Refused(PlanRefusal::BadOrders);
  if (refusal != 0) return std::nullopt;
  const record::PlanetRecord planet = record::DecodePlanetRecord(request.Record);
  if (!rules::TemperatureHasExactSine(record::Temperature(planet))) {
    refusal = Refused(PlanRefusal::TemperatureOutside);
    return std::nullopt;
  }
  return Checked{
      planet, *orders,
      analysis::AnalysisContext{request.Settings, static_cast<int16_t>(request.PlayerRace),
                                static_cast<int16_t>(request.TurnNumber)}};
}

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
  const std::size_t rows = static_cast<std::size_t>(request.Turns) + 1;
  if (cells.size() < rows * analysis::kFigureColumnCount) return Refused(PlanRefusal::NoRoom);
  std::size_t next = 0;
  for (const analysis::PlanetAnalysis& block :
       analysis::ForecastPlanet(checked->Planet, checked->Context, request.Turns, checked->Orders))
    for (const analysis::Cell& cell : analysis::MakePlanetRow(block))
      cells[next++] = ToPlannedCell(cell);
  return static_cast<int32_t>(rows);
}

int32_t WriteThisTurn(const PlanRequest& request, std::span<int32_t, kThisTurnWords> outcome) {
  int32_t refusal = 0;
  const std::optional<Checked> checked = Check(request, refusal);
  if (!checked) return refusal;
  const analysis::OrdersOutcome applied =
      analysis::ApplyTurnOrders(checked->Planet, checked->Orders, request.Settings);
  outcome[0] = applied.FactoriesBuilt;
  outcome[1] = applied.MinesBuilt;
  outcome[2] = applied.DefensesBuilt;
  outcome[3] = applied.SuppliesSold;
  outcome[4] = applied.SuppliesSoldToBuild;
  outcome[5] = applied.Planet.ColonistTax;
  outcome[6] = applied.Planet.NativeTax;
  outcome[7] = 0;
  return 0;
}

}  // namespace keldran::planner
