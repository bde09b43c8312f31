// One plan walked turn by turn as the planner plans it, judged as the
// proposal judges it: whether it keeps the player's limits, what it is
// worth at the horizon, and which limits held its builds back.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "analysis/analysis_context.h"
#include "analysis/orders.h"
#include "analysis/planet_analysis.h"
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
  int RowsWalked = 0;  // by this walk: a walk resumed counts the rows after its start
};

// The first build each limit held back, and the units built in all.
class HeldBuilds {
 public:
  void Note(const OrdersOutcome& outcome);
  std::array<HeldBuild, kPlanLimits> HeldBy() const;

 private:
  std::array<HeldBuild, kPlanLimits> held_{};
  std::array<int32_t, kStructures> built_{};
};

// What a plan's rows gave so far, row by row as the forecast's walk
// (forecast.h) hands them over: a copy goes on from where it stands, so
// plans that share their first rows walk them once. A row keeps the
// limits when, for each race whose happiness it shows, the next happiness
// is at least the smallest of the race's floor, its happiness now and its
// next at tax 0 without the turn's builds; and, where the planet has
// RESERVA megacredits before the orders, its megacredits are at least that.
class PlanRows {
 public:
  PlanRows(const record::PlanetRecord& planet, const rules::Settings& settings);

  // One row, and what its orders did; whether it keeps the limits.
  bool Judge(const PlanetAnalysis& block, const OrdersOutcome& applied);
  int Rows() const { return rows_; }
  bool KeepsLimits() const { return keepsLimits_; }
  // The next turn's record, before its orders.
  const record::PlanetRecord& Next() const { return before_; }
  // The last row's value, as far as the rows have gone.
  PlanOutcome Outcome(int rowsWalked) const;

 private:
  const rules::Settings* settings_;
  bool reserveHeld_;
  bool keepsLimits_ = true;
  int rows_ = 0;
  record::PlanetRecord before_;  // the next turn's record before its orders
  record::PlanetRecord last_;    // the last row's, after its orders
  HeldBuilds held_;
};

// The walk stops at the first row that breaks a limit, or goes on to the
// horizon for the value all the same.
enum class WalkEnd : uint8_t { AtFirstBreak, AtHorizon };

// The plan's rows from the context's turn to `turns` turns on.
PlanOutcome WalkPlan(const record::PlanetRecord& planet, const AnalysisContext& context, int turns,
                     const Orders& orders, WalkEnd end = WalkEnd::AtFirstBreak);

// Plans that grow first until some turn, their other orders all the same:
// before that turn each has the rows of growing all along, walked once. A
// plan goes on from its growth turn as from a first turn, which orders
// that are never «solo este turno» and grow first before a tax order of
// their own (as the proposal's) do not tell apart.
class GrowthPlans {
 public:
  // others: the orders the plans share, whatever their growth turn.
  GrowthPlans(const record::PlanetRecord& planet, const AnalysisContext& context, int turns,
              const Orders& others);

  // The plan growing first until `until` (a turn after the context's).
  PlanOutcome Walk(int16_t until);

 private:
  const AnalysisContext& context_;
  int turns_;
  Orders others_;
  std::vector<PlanRows> before_;  // by row: the rows before it, while growing
  int unreported_ = 0;            // rows of growing all along not yet in an outcome
};

}  // namespace keldran::analysis
