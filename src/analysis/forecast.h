// The forecast of the player's planets: what each planet becomes turn by
// turn if the player leaves it as it is (nothing built, no tax changed), or
// under his orders.
#pragma once

#include <cstdint>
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

// The analysis of the current turn, then of each forecast turn at that
// turn's number: turns + 1 analyses in all.
std::vector<PlanetAnalysis> ForecastPlanet(const record::PlanetRecord& planet,
                                           const AnalysisContext& context, int turns);

// The planned rows: each turn's record with its orders applied, analysed at
// its turn, and the next turn's record from that analysis. With no orders,
// exactly the forecast above.
std::vector<PlanetAnalysis> ForecastPlanet(const record::PlanetRecord& planet,
                                           const AnalysisContext& context, int turns,
                                           const Orders& orders);

}  // namespace keldran::analysis
