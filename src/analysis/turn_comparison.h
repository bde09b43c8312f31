// Comparing an earlier turn with the current one: which planets the player
// won and lost, and how far the forecast made at the earlier turn was from
// what the current turn's files hold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "analysis/analysis_context.h"
#include "record/planet_record.h"

namespace keldran::analysis {

// The first record of each id in the table (as the route pass finds a
// planet) that the race owns, in table order.
std::vector<const record::PlanetRecord*> OwnPlanets(std::span<const record::PlanetRecord> table,
                                                    int16_t race);
// The same, by planet id.
using OwnById = std::unordered_map<int16_t, const record::PlanetRecord*>;
OwnById OwnPlanetsById(std::span<const record::PlanetRecord> table, int16_t race);

struct OwnerChanges {
  std::vector<int16_t> Gained;  // own now, not at the earlier turn, in the current table's order
  std::vector<int16_t> Lost;    // own at the earlier turn, not now, in its table's order
};
OwnerChanges CompareOwners(std::span<const record::PlanetRecord> earlier,
                           std::span<const record::PlanetRecord> now, int16_t race);

// The longest gap the forecast is checked over: the forecast's own horizon.
inline constexpr int kMostCheckedTurns = 100;

// One record field the forecast got wrong, named by its spreadsheet column.
struct FieldDifference {
  std::string_view Column;  // "colonos", "mc", "neutronium_superficie", ...
  int64_t Forecast = 0;
  int64_t Actual = 0;
};

// The record at the earlier turn (context.TurnNumber) played forward to
// nowTurn by the next-turn rule, against the current record: the fields
// that differ (clans, money, supplies, structures, happiness, taxes, each
// mineral's surface and ground stock). Nothing when nowTurn is not ahead
// or the gap is longer than kMostCheckedTurns.
std::optional<std::vector<FieldDifference>> CompareWithForecast(const record::PlanetRecord& earlier,
                                                                const AnalysisContext& context,
                                                                const record::PlanetRecord& now,
                                                                int16_t nowTurn);

}  // namespace keldran::analysis
