#include "planner/planned_rows.h"

#include <algorithm>

#include "analysis/analysis_context.h"
#include "analysis/forecast.h"

namespace keldran::planner {
namespace {

constexpr int32_t Refused(PlanRefusal refusal) { return static_cast<int32_t>(refusal); }

bool TurnsAreValid(const PlanRequest& request) {
  return request.TurnNumber >= 0 && request.Turns >= 0 &&
         request.Turns <= analysis::kMostForecastTurns &&
         request.TurnNumber + request.Turns <= analysis::kLastForecastTurn;
}

bool HasOrders(const PlanRequest& request) {
  return std::any_of(request.Orders.begin(), request.Orders.end(),
                     [](int32_t word) { return word != 0; });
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
  if (request.PlayerRace < 1 || request.PlayerRace > 11) return Refused(PlanRefusal::BadRace);
  if (!TurnsAreValid(request)) return Refused(PlanRefusal::BadTurns);
  if (HasOrders(request)) return Refused(PlanRefusal::OrdersNotYetTaken);
  const record::PlanetRecord planet = record::DecodePlanetRecord(request.Record);
  const int16_t temperature = record::Temperature(planet);
  if (temperature < 0 || temperature > 100) return Refused(PlanRefusal::TemperatureOutside);
  const std::size_t rows = static_cast<std::size_t>(request.Turns) + 1;
  if (cells.size() < rows * analysis::kFigureColumnCount) return Refused(PlanRefusal::NoRoom);

  const analysis::AnalysisContext context{request.Settings,
                                          static_cast<int16_t>(request.PlayerRace),
                                          static_cast<int16_t>(request.TurnNumber)};
  std::size_t next = 0;
  for (const analysis::PlanetAnalysis& block :
       analysis::ForecastPlanet(planet, context, request.Turns))
    for (const analysis::Cell& cell : analysis::MakePlanetRow(block))
      cells[next++] = ToPlannedCell(cell);
  return static_cast<int32_t>(rows);
}

}  // namespace keldran::planner
