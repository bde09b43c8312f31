#include "writers/rows/row_walk.h"

#include "analysis/analysis_context.h"
#include "analysis/forecast.h"

namespace keldran::writers::rows {

void ForEachRow(const RowContext& context, const RowVisitor& visit) {
  const analysis::AnalysisContext analysisContext{context.Settings, context.PlayerRace,
                                                  context.Game.TurnNumber};
  const int turns = analysis::ForecastTurns(context.Settings, context.Game.TurnNumber);
  for (const RowPlanet& entry : RowPlanets(context.Routes, context.Game, context.PlayerRace)) {
    const Utf8Texts texts =
        ConvertTexts(analysis::MakePlanetTexts(*entry.Planet, context.Game, entry.RouteName));
    int turn = 0;
    for (const analysis::PlanetAnalysis& block :
         analysis::ForecastPlanet(*entry.Planet, analysisContext, entry.Own ? turns : 0))
      visit({entry, texts, turn++, analysis::MakePlanetRow(block)});
  }
}

}  // namespace keldran::writers::rows
