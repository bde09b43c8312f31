#include "analysis/orders.h"

#include <algorithm>
#include <limits>

#include "analysis/searches/floor_taxes.h"
#include "analysis/searches/native_tax_search.h"
#include "analysis/searches/steady_tax.h"
#include "analysis/structures.h"
#include "rules/numeric.h"
#include "rules/structure_costs.h"

namespace keldran::analysis {
namespace {

using record::PlanetRecord;

// Supplies become megacredits: never more than the planet holds.
int32_t SellSupplies(PlanetRecord& planet, int64_t supplies) {
  const int32_t sold =
      static_cast<int32_t>(std::clamp<int64_t>(supplies, 0, std::max<int32_t>(planet.Supplies, 0)));
  planet.Supplies -= sold;
  planet.Megacredits =
      rules::SaturateToInt32(int64_t{planet.Megacredits} + int64_t{sold} * rules::kSupplySalePrice);
  return sold;
}

// The supplies to sell for a unit costing cost MCs that must leave kept
// MCs: none when the MCs are in hand, -1 when the supplies cannot make
// them up (or «vender para construir» is not given).
int64_t SuppliesToSell(const PlanetRecord& planet, int64_t cost, int64_t kept, bool sellToBuild) {
  if (planet.Supplies < rules::kStructureSupplies) return -1;
  const int64_t lacking = cost + kept - planet.Megacredits;
  if (lacking <= 0) return 0;
  const int64_t toSell = (lacking + rules::kSupplySalePrice - 1) / rules::kSupplySalePrice;
  if (!sellToBuild || planet.Supplies < rules::kStructureSupplies + toSell) return -1;
  return toSell;
}

// What a unit of one structure takes and where it must stop.
struct UnitBuild {
  int32_t Cost = 0;
  int16_t Ceiling = 0;  // the limit, and for a build-out the target too
  int32_t Wanted = 0;   // units this turn
  Structure Of = Structure::Factories;
};

// The planet with one more unit of that structure.
PlanetRecord WithUnit(PlanetRecord planet, Structure of) {
  if (of == Structure::Factories) ++planet.Factories;
  if (of == Structure::Mines) ++planet.Mines;
  return planet;  // defences change no happiness
}

// A race's next happiness at tax 0 keeps its floor with the unit, or where
// it is below the floor without the unit, falls no lower with it.
bool KeepsFloor(int16_t without, int16_t with, int32_t floor) {
  return with >= floor || (without < floor && with >= without);
}

constexpr std::size_t At(PlanLimit limit) { return static_cast<std::size_t>(limit); }

// «respetar límites»: the limits that hold the unit back. The reserve holds
// back a unit that was affordable without it.
std::array<bool, kPlanLimits> LimitsHoldingBack(const PlanetRecord& planet, const UnitBuild& unit,
                                                const Orders& orders,
                                                const rules::Settings& settings) {
  std::array<bool, kPlanLimits> held{};
  const PlanetRecord with = WithUnit(planet, unit.Of);
  if (planet.ColonistClans != 0)
    held[At(PlanLimit::ColonistHappiness)] = !KeepsFloor(
        ColonistHappinessNextAt(planet, 0), ColonistHappinessNextAt(with, 0), settings.FelCol);
  if (planet.NativeClans != 0)
    held[At(PlanLimit::NativeHappiness)] = !KeepsFloor(
        NativeHappinessNextAt(planet, 0), NativeHappinessNextAt(with, 0), settings.FelNat);
  held[At(PlanLimit::Reserve)] =
      SuppliesToSell(planet, unit.Cost, settings.Reserva, orders.SellToBuild) < 0;
  return held;
}

// Whether the next unit is built, paying for it (selling supplies first if
// it must); a unit the limits hold back is noted as such.
bool BuildUnit(OrdersOutcome& outcome, const UnitBuild& unit, const Orders& orders,
               const rules::Settings& settings) {
  PlanetRecord& planet = outcome.Planet;
  if (SuppliesToSell(planet, unit.Cost, 0, orders.SellToBuild) < 0) return false;
  if (orders.KeepLimits) {
    const std::array<bool, kPlanLimits> held = LimitsHoldingBack(planet, unit, orders, settings);
    if (std::find(held.begin(), held.end(), true) != held.end()) {
      auto& noted = outcome.HeldBack[static_cast<std::size_t>(unit.Of)];
      for (std::size_t limit = 0; limit < held.size(); ++limit) noted[limit] |= held[limit];
      return false;
    }
  }
  const int64_t kept = orders.KeepLimits ? settings.Reserva : 0;
  const int64_t sale = SuppliesToSell(planet, unit.Cost, kept, orders.SellToBuild);
  if (sale > 0)
    outcome.SuppliesSoldToBuild =
        rules::SaturateToInt32(int64_t{outcome.SuppliesSoldToBuild} + SellSupplies(planet, sale));
  planet.Megacredits -= unit.Cost;
  planet.Supplies -= rules::kStructureSupplies;
  return true;
}

// Units one at a time while fewer than wanted are built and the count is
// below the ceiling: a count at or over it keeps what it has.
void BuildUnits(OrdersOutcome& outcome, int16_t& count, int32_t& built, const UnitBuild& unit,
                const Orders& orders, const rules::Settings& settings) {
  while (built < unit.Wanted && count < unit.Ceiling &&
         BuildUnit(outcome, unit, orders, settings)) {
    ++count;
    ++built;
  }
}

// A structure's build-out (all three's, or its own) or its count.
UnitBuild UnitOf(Structure of, int32_t cost, int16_t limit, int16_t target, bool out,
                 int16_t count) {
  constexpr int32_t kUnbounded = std::numeric_limits<int32_t>::max();
  return out ? UnitBuild{cost, std::min(limit, target), kUnbounded, of}
             : UnitBuild{cost, limit, std::max<int32_t>(count, 0), of};
}

void Build(OrdersOutcome& outcome, const Orders& orders, const rules::Settings& settings) {
  PlanetRecord& planet = outcome.Planet;
  const StructureLimits limits = ComputeStructureLimits(planet);
  const UnitBuild factories =
      UnitOf(Structure::Factories, rules::kFactoryCost, limits.MaxFactories, settings.MaxFac,
             orders.BuildOut || orders.FactoriesOut, orders.Factories);
  const UnitBuild mines = UnitOf(Structure::Mines, rules::kMineCost, limits.MaxMines,
                                 settings.MaxMin, orders.BuildOut || orders.MinesOut, orders.Mines);
  const UnitBuild defenses =
      UnitOf(Structure::Defenses, rules::kDefenseCost, limits.MaxDefenses, settings.MaxDef,
             orders.BuildOut || orders.DefensesOut, orders.Defenses);
  BuildUnits(outcome, planet.Factories, outcome.FactoriesBuilt, factories, orders, settings);
  BuildUnits(outcome, planet.Mines, outcome.MinesBuilt, mines, orders, settings);
  BuildUnits(outcome, planet.Defenses, outcome.DefensesBuilt, defenses, orders, settings);
}

// The first order of the colonists that holds: tax 0 while they grow first,
// then the floor, «estable», a rate, or after growing their tax at T.
// «estable» takes the figure of the record as the builds left it; where it
// has none (no colonists to tax) the tax stays.
void SetColonistTax(PlanetRecord& planet, const Orders& orders, const rules::Settings& settings,
                    const PlanTurn& turn) {
  const bool growUntil = orders.ColonistGrowUntil != 0;
  if (growUntil && turn.Turn < orders.ColonistGrowUntil) {
    planet.ColonistTax = 0;
  } else if (orders.ColonistFloor) {
    planet.ColonistTax = ColonistFloorTax(planet, settings.FelCol);
  } else if (orders.ColonistSteady) {
    if (planet.ColonistClans == 0) return;
    if (const auto steady = ColonistSteadyTax(planet, record::Temperature(planet)))
      planet.ColonistTax = steady->Rate;
  } else if (IsRate(orders.ColonistTax)) {
    if (planet.ColonistClans != 0) planet.ColonistTax = orders.ColonistTax;
  } else if (growUntil && IsRate(turn.FirstColonistTax)) {
    planet.ColonistTax = turn.FirstColonistTax;
  }
}

// The floor first, then «mejor» (it needs colonists to collect), then a
// rate; only where there are natives to tax.
void SetNativeTax(PlanetRecord& planet, const Orders& orders, const rules::Settings& settings) {
  if (planet.NativeClans == 0) return;
  if (orders.NativeFloor) {
    planet.NativeTax = NativeFloorTax(planet, settings, settings.FelNat);
  } else if (orders.NativeBest) {
    if (planet.ColonistClans != 0)
      planet.NativeTax = SearchNativeTax(planet, settings).BestNativeTax;
  } else if (IsRate(orders.NativeTax)) {
    planet.NativeTax = orders.NativeTax;
  }
}

}  // namespace

OrdersOutcome ApplyTurnOrders(const PlanetRecord& planet, const Orders& orders,
                              const rules::Settings& settings, const PlanTurn& turn) {
  OrdersOutcome outcome{planet};
  if (turn.Turn == turn.FirstTurn || !orders.ThisTurnOnly) {
    outcome.SuppliesSold = SellSupplies(outcome.Planet, orders.SellSupplies);
    Build(outcome, orders, settings);
  }
  SetColonistTax(outcome.Planet, orders, settings, turn);
  SetNativeTax(outcome.Planet, orders, settings);
  return outcome;
}

}  // namespace keldran::analysis
