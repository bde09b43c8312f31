#include "analysis/searches/best_plan.h"

#include <algorithm>

namespace keldran::analysis {

Orders FloorTaxes(const Races& races) {
  Orders orders;
  orders.ColonistFloor = races.Colonists;
  orders.NativeFloor = races.Natives;
  return orders;
}

Orders WithColonistRate(Orders orders, int16_t rate) {
  orders.ColonistFloor = false;
  orders.ColonistGrowUntil = 0;
  orders.ColonistSteady = false;
  orders.ColonistTax = rate;
  return orders;
}

Orders WithGrowthUntil(Orders orders, int16_t turn) {
  orders = WithColonistRate(orders, kKeepTax);
  orders.ColonistFloor = true;
  orders.ColonistGrowUntil = turn;
  return orders;
}

Orders WithNativeRate(Orders orders, int16_t rate) {
  orders.NativeFloor = false;
  orders.NativeBest = false;
  orders.NativeTax = rate;
  return orders;
}

// Choice 0 builds nothing; 1 to 3 build factories, mines, both; 4 to 6 the
// same selling supplies to build.
Orders WithBuilds(Orders orders, int choice) {
  const int structures = choice == 0 ? 0 : (choice - 1) % 3 + 1;
  orders.FactoriesOut = structures != 2 && structures != 0;
  orders.MinesOut = structures >= 2;
  orders.KeepLimits = structures != 0;
  orders.SellToBuild = choice >= 4;
  return orders;
}

int OrderCount(const Orders& orders) {
  const Orders none;
  return (orders.ColonistTax != none.ColonistTax) + orders.ColonistSteady +
         (orders.NativeTax != none.NativeTax) + orders.NativeBest + (orders.Factories != 0) +
         (orders.Mines != 0) + (orders.Defenses != 0) + orders.BuildOut +
         (orders.SellSupplies != 0) + orders.SellToBuild + orders.ThisTurnOnly +
         orders.ColonistFloor + (orders.ColonistGrowUntil != 0) + orders.NativeFloor +
         orders.FactoriesOut + orders.MinesOut + orders.DefensesOut + orders.KeepLimits;
}

bool BestPlan::Try(const Orders& orders) {
  return !Tried(orders) && Consider(orders, WalkPlan(planet_, context_, turns_, orders));
}

bool BestPlan::Tried(const Orders& orders) const {
  return std::find(tried_.begin(), tried_.end(), orders) != tried_.end();
}

bool BestPlan::Consider(const Orders& orders, const PlanOutcome& outcome) {
  tried_.push_back(orders);
  ++effort_.Plans;
  effort_.TurnsWalked += outcome.RowsWalked;
  if (!Wins(orders, outcome) || BuildsCostClans(orders, outcome)) return false;
  found_ = true;
  count_ = OrderCount(orders);
  best_ = outcome;
  orders_ = orders;
  return true;
}

bool BestPlan::Wins(const Orders& orders, const PlanOutcome& outcome) const {
  if (!outcome.KeepsLimits) return false;
  if (!found_ || outcome.Value > best_.Value) return true;
  return outcome.Value == best_.Value && OrderCount(orders) < count_;
}

bool BestPlan::BuildsCostClans(const Orders& orders, const PlanOutcome& outcome) {
  if (!orders.FactoriesOut && !orders.MinesOut) return false;
  const PlanOutcome taxesAlone =
      WalkPlan(planet_, context_, turns_, WithBuilds(orders, 0), WalkEnd::AtHorizon);
  ++effort_.Plans;
  effort_.TurnsWalked += taxesAlone.RowsWalked;
  return outcome.ColonistClans < taxesAlone.ColonistClans;
}

}  // namespace keldran::analysis
