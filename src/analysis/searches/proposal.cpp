#include "analysis/searches/proposal.h"

#include <algorithm>

#include "analysis/searches/best_plan.h"
#include "analysis/searches/plan_walk.h"
#include "rules/population.h"

namespace keldran::analysis {
namespace {

using record::PlanetRecord;

constexpr int16_t kHighestRate = 100;
// Rounds of moving the best plan along each dimension in turn; a round
// that finds nothing better ends the search sooner.
constexpr int kMostRounds = 3;
constexpr int kCoarseSteps = 10;

// The plans every proposal is worth at least, besides no orders: «estable»
// and «mejor»; both floors, alone and with builds that keep the limits;
// each colonists' rate and each natives' rate beside the other race's
// floor; and growth first until each turn of the horizon.
void TryTheFamilies(BestPlan& best, const PlanetRecord& planet, const AnalysisContext& context,
                    const Races& races, int turns) {
  best.Try({.ColonistSteady = races.Colonists, .NativeBest = races.Natives});
  for (int choice = 1; choice < kBuildChoices; ++choice)
    best.Try(WithBuilds(FloorTaxes(races), choice));
  best.Try(FloorTaxes(races));
  if (races.Colonists)
    for (int16_t rate = 0; rate <= kHighestRate; ++rate)
      best.Try(WithColonistRate(FloorTaxes({false, races.Natives}), rate));
  if (races.Natives)
    for (int16_t rate = 0; rate <= kHighestRate; ++rate)
      best.Try(WithNativeRate(FloorTaxes({races.Colonists, false}), rate));
  if (!races.Colonists) return;
  const Orders growing = WithGrowthUntil(FloorTaxes(races), 0);
  GrowthPlans plans(planet, context, turns, growing);
  for (int turn = 1; turn <= turns; ++turn) {
    const auto until = static_cast<int16_t>(context.TurnNumber + turn);
    best.Consider(WithGrowthUntil(growing, until), plans.Walk(until));
  }
}

// A dimension of many values, lowest to highest: every kCoarseSteps-th,
// then either side of the best value so far at half that step, half again,
// down to 1. tryValue(value): whether the best plan with that value is the
// best one now.
template <class TryValue>
bool SearchRange(const TryValue& tryValue, int lowest, int highest, int current) {
  const int step = std::max(1, (highest - lowest) / kCoarseSteps);
  bool better = false;
  int centre = current;
  for (int value = lowest; value <= highest; value += step)
    if (tryValue(value)) {
      better = true;
      centre = value;
    }
  for (int half = step / 2; half >= 1; half /= 2) {
    const int around = centre;
    for (int value : {around - half, around + half})
      if (value >= lowest && value <= highest && tryValue(value)) {
        better = true;
        centre = value;
      }
  }
  return better;
}

bool SearchBuilds(BestPlan& best) {
  bool better = false;
  for (int choice = 0; choice < kBuildChoices; ++choice)
    better |= best.Try(WithBuilds(best.BestOrders(), choice));
  return better;
}

bool SearchColonists(BestPlan& best, const PlanetRecord& planet, const AnalysisContext& context,
                     const Races& races, int turns) {
  if (!races.Colonists) return false;
  const Orders now = best.BestOrders();
  bool better = best.Try(WithColonistRate(now, kKeepTax));  // no order: the tax as it is
  better |= best.Try(WithGrowthUntil(now, 0));              // the floor alone
  Orders steady = WithColonistRate(now, kKeepTax);
  steady.ColonistSteady = true;
  better |= best.Try(steady);
  auto rate = [&best](int value) {
    return best.Try(WithColonistRate(best.BestOrders(), static_cast<int16_t>(value)));
  };
  better |= SearchRange(rate, 0, kHighestRate, std::max<int>(now.ColonistTax, 0));
  // Only the colonists' order moves here, so every growth plan shares the
  // best plan's other orders.
  GrowthPlans plans(planet, context, turns, WithGrowthUntil(best.BestOrders(), 0));
  auto growth = [&](int value) {
    const Orders orders =
        WithGrowthUntil(best.BestOrders(), static_cast<int16_t>(context.TurnNumber + value));
    return !best.Tried(orders) && best.Consider(orders, plans.Walk(orders.ColonistGrowUntil));
  };
  const int grownUntil = best.BestOrders().ColonistGrowUntil - context.TurnNumber;
  better |= SearchRange(growth, 1, turns, std::max(1, grownUntil));
  return better;
}

bool SearchNatives(BestPlan& best, const Races& races) {
  if (!races.Natives) return false;
  const Orders now = best.BestOrders();
  Orders floor = WithNativeRate(now, kKeepTax);
  floor.NativeFloor = true;
  Orders highest = WithNativeRate(now, kKeepTax);
  highest.NativeBest = true;
  bool better = best.Try(WithNativeRate(now, kKeepTax));  // no order: the tax as it is
  better |= best.Try(floor);
  better |= best.Try(highest);
  auto rate = [&best](int value) {
    return best.Try(WithNativeRate(best.BestOrders(), static_cast<int16_t>(value)));
  };
  better |= SearchRange(rate, 0, kHighestRate, std::max<int>(now.NativeTax, 0));
  return better;
}

// Beyond the families: the best plan moved along one dimension at a time
// (builds, the colonists' tax order, the natives', each with "no order"
// among its values), each keeping the others, round after round while a
// round finds a better plan.
void SearchCombinations(BestPlan& best, const PlanetRecord& planet, const AnalysisContext& context,
                        const Races& races, int turns) {
  for (int round = 0; round < kMostRounds; ++round) {
    bool better = SearchBuilds(best);
    better |= SearchColonists(best, planet, context, races, turns);
    better |= SearchNatives(best, races);
    if (!better) return;
  }
}

Proposal Propose(const PlanetRecord& planet, const AnalysisContext& context, int turns,
                 SearchEffort& effort) {
  Proposal proposal;
  // As the planner: its forecast needs the exact sine of the temperature.
  proposal.Plannable = rules::TemperatureHasExactSine(record::Temperature(planet));
  const PlanOutcome asItIs = WalkPlan(planet, context, turns, Orders{}, WalkEnd::AtHorizon);
  proposal.ValueWithoutOrders = asItIs.Value;
  proposal.Value = asItIs.Value;
  if (!proposal.Plannable) return proposal;
  const Races races{planet.ColonistClans != 0, planet.NativeClans != 0};
  BestPlan best(planet, context, turns, effort);
  best.Consider(Orders{}, asItIs);
  TryTheFamilies(best, planet, context, races, turns);
  effort.FamiliesValue = best.Outcome().Value;
  if (!best.Found()) return proposal;
  SearchCombinations(best, planet, context, races, turns);
  proposal.Orders = best.BestOrders();
  proposal.Value = best.Outcome().Value;
  proposal.HeldBy = best.Outcome().HeldBy;
  return proposal;
}

}  // namespace

Proposal ProposePlan(const PlanetRecord& planet, const AnalysisContext& context, int turns,
                     SearchEffort* effort) {
  SearchEffort spent;
  Proposal proposal = Propose(planet, context, turns, spent);
  if (effort != nullptr) *effort = spent;
  return proposal;
}

}  // namespace keldran::analysis
