// The proposed plan of one own planet: the orders that leave the most at
// the horizon without breaking the player's limits (FELCOL, FELNAT,
// RESERVA), valued with VALORMIN, and what held them back.
#pragma once

#include <array>
#include <cstdint>

#include "analysis/analysis_context.h"
#include "analysis/orders.h"
#include "record/planet_record.h"

namespace keldran::analysis {

// The first build a limit held back within the horizon, and how many units
// of that structure the plan built in all.
struct HeldBuild {
  bool Held = false;
  Structure Of = Structure::Factories;
  int32_t Built = 0;
  bool operator==(const HeldBuild&) const = default;
};

struct Proposal {
  bool Plannable = false;   // a temperature outside 0..100 has no exact plan
  analysis::Orders Orders;  // the proposal's orders; none when no plan tried does better
  int64_t Value = 0;        // mc + supplies + VALORMIN x surface minerals at the horizon
  int64_t ValueWithoutOrders = 0;
  std::array<HeldBuild, kPlanLimits> HeldBy{};  // by PlanLimit
  bool operator==(const Proposal&) const = default;
};

// What a search cost, and what the best of the plans every proposal is
// worth at least gave: for the benchmark and the tests.
struct SearchEffort {
  int64_t Plans = 0;        // walked, whole or stopped early
  int64_t TurnsWalked = 0;  // rows analysed over all of them
  int64_t FamiliesValue = 0;
};

// The planet's proposal over the forecast's `turns` turns from the
// context's turn, with the limits of the context's settings. Pure: the same
// planet, context and turns always give the same proposal. A planet that
// cannot be planned has no orders, and the value of none.
Proposal ProposePlan(const record::PlanetRecord& planet, const AnalysisContext& context, int turns,
                     SearchEffort* effort = nullptr);

}  // namespace keldran::analysis
