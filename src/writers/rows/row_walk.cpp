/*
 * Drives the rows to the visitor planet by planet, so that no list of rows is built up. ForEachRow
 * first indexes the earlier turns, then for each planet visits its past rows (own planets only)
 * and its forecast. The row handed over refers to objects that live only during the call, so a
 * visitor must copy what it wants to keep.
 */
#include "writers/rows/row_walk.h"

#include <vector>

#include "analysis/forecast.h"
#include "analysis/turn_comparison.h"

namespace keldran::writers::rows {
namespace {

using analysis::OwnById;

// Of each earlier turn, the player's planets by id.
std::vector<OwnById> OwnAtEarlierTurns(const RowContext& context) {
  // One map per element of context.Earlier at the same index; VisitEarlierRows walks the two side
  // by side.
  std::vector<OwnById> turns;
  for (const EarlierTurn& earlier : context.Earlier)
    turns.push_back(analysis::OwnPlanetsById(earlier.Planets, context.PlayerRace));
  return turns;
}

// The planet's rows of the earlier turns at which it was the player's, each
// analysed at its own turn with this run's settings and names.
void VisitEarlierRows(const RowContext& context, const std::vector<OwnById>& earlierOwn,
                      const RowPlanet& entry, const RowVisitor& visit) {
  for (std::size_t i = 0; i < context.Earlier.size(); ++i) {
    auto found = earlierOwn[i].find(entry.Planet->PlanetId);
    if (found == earlierOwn[i].end()) continue;
    const int16_t turn = context.Earlier[i].TurnNumber;
    // Converted anew for each turn, from the record of that turn: the friendly code is the one
    // held then, while the planet's name comes from the current game data.
    const Utf8Texts texts =
        ConvertTexts(MakePlanetTexts(*found->second, context.Game, entry.RouteName));
    const analysis::AnalysisContext at = AnalysisAt(context, turn);
    // Counted back from the current turn: turn 40 seen from turn 43 gives -3.
    visit({entry, texts, turn - context.Game.TurnNumber,
           analysis::MakePlanetRow(analysis::AnalyseBlock(*found->second, at))});
  }
}

}  // namespace

analysis::AnalysisContext AnalysisAt(const RowContext& context, int16_t turn) {
  return {context.Settings, context.PlayerRace, turn};
}

void VisitForecastRows(const RowContext& context, const RowPlanet& entry,
                       const std::vector<analysis::PlanetAnalysis>& forecast,
                       const RowVisitor& visit) {
  const Utf8Texts texts =
      ConvertTexts(MakePlanetTexts(*entry.Planet, context.Game, entry.RouteName));
  // The forecast's first analysis is the current turn, so the position in the list is the row's
  // Turn.
  int turn = 0;
  for (const analysis::PlanetAnalysis& block : forecast)
    visit({entry, texts, turn++, analysis::MakePlanetRow(block)});
}

void ForEachRow(const RowContext& context, const RowVisitor& visit) {
  const analysis::AnalysisContext analysisContext = AnalysisAt(context, context.Game.TurnNumber);
  const int turns = analysis::ForecastTurns(context.Settings, context.Game.TurnNumber);
  // Built once before the loop, so that each earlier table is not searched afresh for every
  // planet.
  const std::vector<OwnById> earlierOwn = OwnAtEarlierTurns(context);
  for (const RowPlanet& entry : RowPlanets(context.Routes, context.Game, context.PlayerRace)) {
    if (entry.Own) VisitEarlierRows(context, earlierOwn, entry, visit);
    // A planet of others is asked for 0 turns ahead, so it has no planned rows.
    VisitForecastRows(
        context, entry,
        analysis::ForecastPlanet(*entry.Planet, analysisContext, entry.Own ? turns : 0), visit);
  }
}

}  // namespace keldran::writers::rows
