// One plan walked turn by turn as the planner plans it, judged as the
// proposal judges it: whether it keeps the player's limits, what it is
// worth at the horizon, and which limits held its builds back.
#pragma once

#include <array>
#include <cstdint>

#include "analysis/analysis_context.h"
#include "analysis/orders.h"
#include "analysis/searches/proposal.h"
#include "record/planet_record.h"

namespace keldran::analysis {

// mc + supplies + VALORMIN x the four minerals on the surface.
int64_t PlanValue(const record::PlanetRecord& planet, const rules::Settings& settings);

struct PlanOutcome {
  bool KeepsLimits = true;    // false: the walk stopped at the first row that breaks one
  int64_t Value = 0;          // at the horizon's row
  int32_t ColonistClans = 0;  // at the horizon's row
  std::array<HeldBuild, kPlanLimits> HeldBy{};
  int RowsWalked = 0;
};

// The plan's rows from the context's turn to `turns` turns on. A row keeps
// the limits when, for each race whose happiness it shows, the next
// happiness is at least the smallest of the race's floor, its happiness
// now and its next at tax 0 without the turn's builds; and, where the
// planet has RESERVA megacredits before the orders, its megacredits are
// at least that.
// The walk stops at the first row that breaks a limit, or goes on to the
// horizon for the value all the same.
enum class WalkEnd : uint8_t { AtFirstBreak, AtHorizon };
PlanOutcome WalkPlan(const record::PlanetRecord& planet, const AnalysisContext& context, int turns,
                     const Orders& orders, WalkEnd end = WalkEnd::AtFirstBreak);

}  // namespace keldran::analysis
