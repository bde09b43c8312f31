// A player's orders for one of his planets: its two taxes, what to build on
// it and the supplies to sell, turn after turn. A plain value of integers
// and flags, and the one function that applies a turn's orders to a record.
#pragma once

#include <array>
#include <cstdint>

#include "record/planet_record.h"
#include "rules/settings.h"

namespace keldran::analysis {

// A rate outside 0 to 100 (this one, or any refused value) keeps the tax.
inline constexpr int16_t kKeepTax = -1;
// Whether a tax order names a rate: 0 to 100, where kKeepTax does not.
inline constexpr bool IsRate(int16_t tax) { return tax >= 0 && tax <= 100; }

struct Orders {
  int16_t ColonistTax = kKeepTax;
  bool ColonistSteady = false;  // «estable»: the steady tax; wins over a rate
  int16_t NativeTax = kKeepTax;
  bool NativeBest = false;  // «mejor»: the best native tax; wins over a rate
  // Units a turn; a count below 0 builds none.
  int16_t Factories = 0;
  int16_t Mines = 0;
  int16_t Defenses = 0;
  // Every structure up to the smaller of its limit and its target
  // ("MAXFAC", "MAXMIN", "MAXDEF") instead of the counts.
  bool BuildOut = false;
  int32_t SellSupplies = 0;   // a turn; below 0 sells none
  bool SellToBuild = false;   // a unit short of MCs sells the supplies it lacks
  bool ThisTurnOnly = false;  // the builds and the sale at the first turn only
  // «con suelo»: each turn the colonists' highest rate whose next happiness
  // is at least FELCOL (0 when none is); wins over «estable» and a rate.
  bool ColonistFloor = false;
  // Growth first: before this turn the colonists' tax is 0; from it on
  // their other order, or with none their tax at the first turn. 0: none.
  int16_t ColonistGrowUntil = 0;
  // «con suelo»: each turn the natives' rate of most income among those
  // whose next happiness is at least FELNAT (the lowest of equal incomes;
  // 0 when none is); wins over «mejor» and a rate.
  bool NativeFloor = false;
  // One structure's build-out instead of its count.
  bool FactoriesOut = false;
  bool MinesOut = false;
  bool DefensesOut = false;
  // A unit is built only where it keeps the happiness floors and leaves
  // RESERVA megacredits.
  bool KeepLimits = false;

  bool operator==(const Orders&) const = default;
};

// Where in a plan a turn's orders fall: the turn they are applied at, the
// turn T they were given at, and the colonists' tax at T, which a growth
// phase gives back to colonists without another tax order.
struct PlanTurn {
  int16_t Turn = 0;
  int16_t FirstTurn = 0;
  int16_t FirstColonistTax = kKeepTax;
  PlanTurn At(int16_t turn) const { return {turn, FirstTurn, FirstColonistTax}; }
};

// The first turn of a plan given to this record at turn T.
inline PlanTurn FirstPlanTurn(const record::PlanetRecord& planet, int16_t turn) {
  return {turn, turn, planet.ColonistTax};
}

// The limits a build can be held back by, in the order their keys are named.
enum class PlanLimit : uint8_t { ColonistHappiness, NativeHappiness, Reserve };
inline constexpr int kPlanLimits = 3;

enum class Structure : uint8_t { Factories, Mines, Defenses };
inline constexpr int kStructures = 3;

// The build-out: all three structures up to min(limit, target), no sale,
// the taxes as they are.
inline constexpr Orders BuildOutOrders() {
  Orders orders;
  orders.BuildOut = true;
  return orders;
}

// What one turn's orders did to a planet.
struct OrdersOutcome {
  record::PlanetRecord Planet;      // the record after the orders
  int32_t SuppliesSold = 0;         // by the sale
  int32_t SuppliesSoldToBuild = 0;  // for units short of MCs
  int32_t FactoriesBuilt = 0;
  int32_t MinesBuilt = 0;
  int32_t DefensesBuilt = 0;
  // Under KeepLimits, by structure: the limits that held back a unit the
  // planet could otherwise have built.
  std::array<std::array<bool, kPlanLimits>, kStructures> HeldBack{};
};

// The sale, then factories, mines and defences one unit at a time, then the
// taxes (the steady, best and floor taxes of the record after the builds).
// A unit is built only below the structure's limit of the record (and, for
// a build-out, its target), with a supply and its MCs in hand. «solo este
// turno» builds and sells at the plan's first turn only. Every field stays
// within its range whatever the orders hold.
OrdersOutcome ApplyTurnOrders(const record::PlanetRecord& planet, const Orders& orders,
                              const rules::Settings& settings, const PlanTurn& turn);

// The orders at the turn they are given.
inline OrdersOutcome ApplyTurnOrders(const record::PlanetRecord& planet, const Orders& orders,
                                     const rules::Settings& settings) {
  return ApplyTurnOrders(planet, orders, settings, FirstPlanTurn(planet, 0));
}

}  // namespace keldran::analysis
