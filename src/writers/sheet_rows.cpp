/*
 * Walks the planets, analyses each with its forecast, and hands the visitor one finished row per
 * block.
 */
#include "writers/sheet_rows.h"

#include "analysis/analysis_context.h"
#include "analysis/forecast.h"

namespace keldran::writers {

void ForEachSheetRow(const SheetContext& context, const SheetRowVisitor& visit) {
  const analysis::AnalysisContext analysisContext{context.Settings, context.PlayerRace,
                                                  context.Game.TurnNumber};
  const int turns = analysis::ForecastTurns(context.Settings, context.Game.TurnNumber);
  for (const SheetPlanet& entry : SheetPlanets(context.Routes, context.Game, context.PlayerRace)) {
    // Starts again at 0 for each planet, so the visitor can tell a current row from a forecast.
    int turn = 0;
    // Planets of others ask for 0 forecast turns.
    for (const analysis::PlanetAnalysis& block :
         analysis::ForecastPlanet(*entry.Planet, analysisContext, entry.Own ? turns : 0))
      visit(entry, turn++, MakeSheetRow(block, context.Game, entry.RouteName));
  }
}

}  // namespace keldran::writers
