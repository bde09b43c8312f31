// The forecast of the player's planets: what each planet becomes turn by
// turn under his orders; with none, if he leaves it as it is (nothing
// built, no tax changed).
#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

#include "analysis/analysis_context.h"
#include "analysis/orders.h"
#include "analysis/planet_analysis.h"
#include "record/planet_record.h"
#include "rules/settings.h"

namespace keldran::analysis {

// The most turns a forecast looks ahead, and the last turn it reaches.
inline constexpr int kMostForecastTurns = 100;
inline constexpr int16_t kLastForecastTurn = 32767;
// The horizon when the settings give none that is still ahead.
inline constexpr int kDefaultForecastTurns = 10;

// The forecast's number of turns from "TURNOSANALISIS": mode R, n turns;
// mode A, up to turn n; otherwise 10. At most 100, and never past turn
// 32,767.
int ForecastTurns(const rules::Settings& settings, int16_t turnNumber);

// The planet at the next turn: the record with the figures its full block
// shows for next turn (clans, happiness, megacredits, supplies, minerals),
// every other field unchanged. Each sum is formed exactly, then held within
// its field; clans never fall below 0.
record::PlanetRecord NextTurnState(const PlanetAnalysis& block);

// The context of the forecast's turn-th turn after the context's own.
AnalysisContext ForecastContext(const AnalysisContext& context, int turn);

// The one walk of the forecast. Each turn, from the current one (0) to
// `turns`: the record with that turn's orders applied, analysed at its turn
// number; the next turn's record comes from that analysis. With no orders
// each turn's record is the last one's NextTurnState.
//
// visit(const PlanetAnalysis& block, const OrdersOutcome& applied) sees each
// turn as it is analysed (applied: what the turn's orders did) and returns
// whether the walk goes on: a search stops as soon as it knows, and keeps
// only what it needs, with no vector of the turns.
template <typename Visit>
requires std::is_invocable_r_v<bool, Visit&, const PlanetAnalysis&, const OrdersOutcome&>
void WalkForecast(const record::PlanetRecord& planet, const AnalysisContext& context, int turns,
                  const Orders& orders, Visit&& visit) {
  // No orders change no field: the plain forecast skips applying them.
  const bool ordered = orders != Orders{};
  const PlanTurn first = FirstPlanTurn(planet, context.TurnNumber);
  OrdersOutcome applied{planet};
  for (int turn = 0; turn <= turns; ++turn) {
    const AnalysisContext at = ForecastContext(context, turn);
    if (ordered)
      applied = ApplyTurnOrders(applied.Planet, orders, context.Settings, first.At(at.TurnNumber));
    const PlanetAnalysis block = AnalyseBlock(applied.Planet, at);
    if (!visit(block, applied) || turn == turns) return;
    applied = OrdersOutcome{NextTurnState(block)};
  }
}

// Every turn of the walk: turns + 1 analyses, the current turn's first.
std::vector<PlanetAnalysis> ForecastPlanet(const record::PlanetRecord& planet,
                                           const AnalysisContext& context, int turns,
                                           const Orders& orders = {});

}  // namespace keldran::analysis
