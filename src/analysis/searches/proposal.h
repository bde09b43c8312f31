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

// The limits a build can be held back by, in the order their keys are named.
enum class PlanLimit : uint8_t { ColonistHappiness, NativeHappiness, Reserve };
inline constexpr int kPlanLimits = 3;

enum class Structure : uint8_t { Factories, Mines, Defenses };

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

// The planet's proposal over the forecast's `turns` turns from the
// context's turn, with the limits of the context's settings. Pure: the same
// planet, context and turns always give the same proposal.
Proposal ProposePlan(const record::PlanetRecord& planet, const AnalysisContext& context, int turns);

}  // namespace keldran::analysis
