/*
 * Hands the visitor a forecast of each of the player's planets made under BuildOutOrders, over the
 * same horizon as ForEachRow.
 */
#include "writers/rows/build_out_rows.h"

#include "analysis/forecast.h"
#include "analysis/orders.h"

namespace keldran::writers::rows {

void ForEachBuildOutRow(const RowContext& context, const RowVisitor& visit) {
  const analysis::AnalysisContext analysisContext = AnalysisAt(context, context.Game.TurnNumber);
  const int turns = analysis::ForecastTurns(context.Settings, context.Game.TurnNumber);
  // RowPlanets lists the planets of others too; Own sorts them out before a forecast is computed
  // for them.
  for (const RowPlanet& entry : RowPlanets(context.Routes, context.Game, context.PlayerRace))
    if (entry.Own)
      VisitForecastRows(context, entry,
                        analysis::ForecastPlanet(*entry.Planet, analysisContext, turns,
                                                 analysis::BuildOutOrders()),
                        visit);
}

}  // namespace keldran::writers::rows
