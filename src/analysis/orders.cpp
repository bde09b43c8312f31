#include "analysis/orders.h"

#include <algorithm>
#include <limits>

#include "analysis/searches/native_tax_search.h"
#include "analysis/searches/steady_tax.h"
#include "analysis/structures.h"
#include "rules/numeric.h"
#include "rules/structure_costs.h"

namespace keldran::analysis {
namespace {

using record::PlanetRecord;

bool IsRate(int16_t tax) { return tax >= 0 && tax <= 100; }

// Supplies become megacredits: never more than the planet holds.
int32_t SellSupplies(PlanetRecord& planet, int64_t supplies) {
  const int32_t sold =
      static_cast<int32_t>(std::clamp<int64_t>(supplies, 0, std::max<int32_t>(planet.Supplies, 0)));
  planet.Supplies -= sold;
  planet.Megacredits =
      rules::SaturateToInt32(int64_t{planet.Megacredits} + int64_t{sold} * rules::kSupplySalePrice);
  return sold;
}

// One unit of a structure costing cost MCs, with a supply and the MCs in
// hand, or with «vender para construir» the supplies that make up the MCs
// lacking: whether it was built.
bool PayForUnit(OrdersOutcome& outcome, int32_t cost, bool sellToBuild) {
  PlanetRecord& planet = outcome.Planet;
  if (planet.Supplies < rules::kStructureSupplies) return false;
  if (planet.Megacredits < cost) {
    const int64_t lacking = int64_t{cost} - planet.Megacredits;
    const int64_t toSell = (lacking + rules::kSupplySalePrice - 1) / rules::kSupplySalePrice;
    if (!sellToBuild || planet.Supplies < rules::kStructureSupplies + toSell) return false;
    outcome.SuppliesSoldToBuild =
        rules::SaturateToInt32(int64_t{outcome.SuppliesSoldToBuild} + SellSupplies(planet, toSell));
  }
  planet.Megacredits -= cost;
  planet.Supplies -= rules::kStructureSupplies;
  return true;
}

// Units one at a time while fewer than wanted are built and the count is
// below the ceiling: a count at or over it keeps what it has.
void BuildUnits(OrdersOutcome& outcome, int16_t& count, int32_t& built, int32_t cost,
                int16_t ceiling, int32_t wanted, bool sellToBuild) {
  while (built < wanted && count < ceiling && PayForUnit(outcome, cost, sellToBuild)) {
    ++count;
    ++built;
  }
}

void Build(OrdersOutcome& outcome, const Orders& orders, const rules::Settings& settings) {
  PlanetRecord& planet = outcome.Planet;
  const StructureLimits limits = ComputeStructureLimits(planet);
  constexpr int32_t kUnbounded = std::numeric_limits<int32_t>::max();
  // The build-out's ceiling is the target too; a count's is the limit.
  auto ceiling = [&orders](int16_t limit, int16_t target) {
    return orders.BuildOut ? std::min(limit, target) : limit;
  };
  auto wanted = [&orders](int16_t count) {
    return orders.BuildOut ? kUnbounded : std::max<int32_t>(count, 0);
  };
  const bool sell = orders.SellToBuild;
  BuildUnits(outcome, planet.Factories, outcome.FactoriesBuilt, rules::kFactoryCost,
             ceiling(limits.MaxFactories, settings.MaxFac), wanted(orders.Factories), sell);
  BuildUnits(outcome, planet.Mines, outcome.MinesBuilt, rules::kMineCost,
             ceiling(limits.MaxMines, settings.MaxMin), wanted(orders.Mines), sell);
  BuildUnits(outcome, planet.Defenses, outcome.DefensesBuilt, rules::kDefenseCost,
             ceiling(limits.MaxDefenses, settings.MaxDef), wanted(orders.Defenses), sell);
}

// «estable» and «mejor» take the figure of the record as the builds left
// it; where it has none (no colonists to tax or to collect) the tax stays.
void SetTaxes(PlanetRecord& planet, const Orders& orders, const rules::Settings& settings) {
  if (planet.ColonistClans != 0) {
    if (!orders.ColonistSteady) {
      if (IsRate(orders.ColonistTax)) planet.ColonistTax = orders.ColonistTax;
    } else if (const auto steady = ColonistSteadyTax(planet, record::Temperature(planet))) {
      planet.ColonistTax = steady->Rate;
    }
  }
  if (planet.NativeClans != 0) {
    if (!orders.NativeBest) {
      if (IsRate(orders.NativeTax)) planet.NativeTax = orders.NativeTax;
    } else if (planet.ColonistClans != 0) {
      planet.NativeTax = SearchNativeTax(planet, settings).BestNativeTax;
    }
  }
}

}  // namespace

OrdersOutcome ApplyTurnOrders(const PlanetRecord& planet, const Orders& orders,
                              const rules::Settings& settings, bool firstTurn) {
  OrdersOutcome outcome{planet};
  if (firstTurn || !orders.ThisTurnOnly) {
    outcome.SuppliesSold = SellSupplies(outcome.Planet, orders.SellSupplies);
    Build(outcome, orders, settings);
  }
  SetTaxes(outcome.Planet, orders, settings);
  return outcome;
}

}  // namespace keldran::analysis
