#include "analysis/searches/proposal.h"

#include <vector>

#include "analysis/searches/plan_walk.h"

namespace keldran::analysis {
namespace {

using record::PlanetRecord;

constexpr int16_t kLowestPlannable = 0;
constexpr int16_t kHighestPlannable = 100;
constexpr int16_t kHighestRate = 100;

// The orders a plan gives: fewer win a tie.
int OrderCount(const Orders& orders) {
  const Orders none;
  return (orders.ColonistTax != none.ColonistTax) + orders.ColonistSteady +
         (orders.NativeTax != none.NativeTax) + orders.NativeBest + (orders.Factories != 0) +
         (orders.Mines != 0) + (orders.Defenses != 0) + orders.BuildOut +
         (orders.SellSupplies != 0) + orders.SellToBuild + orders.ThisTurnOnly +
         orders.ColonistFloor + (orders.ColonistGrowUntil != 0) + orders.NativeFloor +
         orders.FactoriesOut + orders.MinesOut + orders.DefensesOut + orders.KeepLimits;
}

// The best plan met so far: the highest value among those that keep the
// limits, the fewest orders of equal values, the first met of equal both.
class BestPlan {
 public:
  BestPlan(const PlanetRecord& planet, const AnalysisContext& context, int turns,
           SearchEffort& effort)
      : planet_(planet), context_(context), turns_(turns), effort_(effort) {}

  void Try(const Orders& orders) { Consider(orders, WalkPlan(planet_, context_, turns_, orders)); }

  void Consider(const Orders& orders, const PlanOutcome& outcome) {
    ++effort_.Plans;
    effort_.TurnsWalked += outcome.RowsWalked;
    if (!outcome.KeepsLimits) return;
    const int count = OrderCount(orders);
    if (found_ &&
        (outcome.Value < best_.Value || (outcome.Value == best_.Value && count >= count_)))
      return;
    found_ = true;
    count_ = count;
    best_ = outcome;
    orders_ = orders;
  }

  bool Found() const { return found_; }
  const PlanOutcome& Outcome() const { return best_; }
  const Orders& BestOrders() const { return orders_; }

 private:
  const PlanetRecord& planet_;
  const AnalysisContext& context_;
  int turns_;
  SearchEffort& effort_;
  bool found_ = false;
  int count_ = 0;
  PlanOutcome best_;
  Orders orders_;
};

// Which races the planet has at the first turn: orders for a race it
// lacks are left out.
struct Races {
  bool Colonists = false;
  bool Natives = false;
};

// The plan's taxes: each race's floor where the planet has that race.
Orders Floors(const Races& races) {
  Orders orders;
  orders.ColonistFloor = races.Colonists;
  orders.NativeFloor = races.Natives;
  return orders;
}

// The plans every proposal is worth at least, besides no orders: «estable»
// and «mejor»; both floors, alone and with builds that keep the limits; each
// colonists' rate and each natives' rate beside the other race's floor;
// and growth first until each turn of the horizon.
void TryTheFamilies(BestPlan& best, const Races& races, int16_t turnNumber, int turns) {
  best.Try({.ColonistSteady = races.Colonists, .NativeBest = races.Natives});
  for (bool sell : {false, true})
    for (const auto& [factories, mines] : {std::pair{true, false}, {false, true}, {true, true}}) {
      Orders orders = Floors(races);
      orders.KeepLimits = true;
      orders.SellToBuild = sell;
      orders.FactoriesOut = factories;
      orders.MinesOut = mines;
      best.Try(orders);
    }
  best.Try(Floors(races));
  if (races.Colonists)
    for (int16_t rate = 0; rate <= kHighestRate; ++rate) {
      Orders orders = Floors({false, races.Natives});
      orders.ColonistTax = rate;
      best.Try(orders);
    }
  if (races.Natives)
    for (int16_t rate = 0; rate <= kHighestRate; ++rate) {
      Orders orders = Floors({races.Colonists, false});
      orders.NativeTax = rate;
      best.Try(orders);
    }
  if (races.Colonists)
    for (int turn = 1; turn <= turns; ++turn) {
      Orders orders = Floors(races);
      orders.ColonistGrowUntil = static_cast<int16_t>(turnNumber + turn);
      best.Try(orders);
    }
}

Proposal Propose(const PlanetRecord& planet, const AnalysisContext& context, int turns,
                 SearchEffort& effort) {
  Proposal proposal;
  const int16_t temperature = record::Temperature(planet);
  proposal.Plannable = temperature >= kLowestPlannable && temperature <= kHighestPlannable;
  const PlanOutcome asItIs = WalkPlan(planet, context, turns, Orders{}, WalkEnd::AtHorizon);
  proposal.ValueWithoutOrders = asItIs.Value;
  proposal.Value = asItIs.Value;
  if (!proposal.Plannable) return proposal;
  BestPlan best(planet, context, turns, effort);
  best.Consider(Orders{}, asItIs);
  TryTheFamilies(best, {planet.ColonistClans != 0, planet.NativeClans != 0}, context.TurnNumber,
                 turns);
  if (!best.Found()) return proposal;
  effort.FamiliesValue = best.Outcome().Value;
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
