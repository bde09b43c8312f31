#include "writers/rows/build_out_rows.h"

#include "analysis/forecast.h"
#include "analysis/orders.h"
#include "writers/rows/planet_texts.h"

namespace keldran::writers::rows {

void ForEachBuildOutRow(const RowContext& context, const RowVisitor& visit) {
  const analysis::AnalysisContext analysisContext{context.Settings, context.PlayerRace,
                                                  context.Game.TurnNumber};
  const int turns = analysis::ForecastTurns(context.Settings, context.Game.TurnNumber);
  for (const RowPlanet& entry : RowPlanets(context.Routes, context.Game, context.PlayerRace)) {
    if (!entry.Own) continue;
    const Utf8Texts texts =
        ConvertTexts(MakePlanetTexts(*entry.Planet, context.Game, entry.RouteName));
    int turn = 0;
    for (const analysis::PlanetAnalysis& block : analysis::ForecastPlanet(
             *entry.Planet, analysisContext, turns, analysis::BuildOutOrders()))
      visit({entry, texts, turn++, analysis::MakePlanetRow(block)});
  }
}

}  // namespace keldran::writers::rows
