// A player's orders for one of his planets: its two taxes, what to build on
// it and the supplies to sell, turn after turn. A plain value of integers
// and flags, and the one function that applies a turn's orders to a record.
#pragma once

#include <cstdint>

#include "record/planet_record.h"
#include "rules/settings.h"

namespace keldran::analysis {

// A rate outside 0 to 100 (this one, or any refused value) keeps the tax.
inline constexpr int16_t kKeepTax = -1;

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

  bool operator==(const Orders&) const = default;
};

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
};

// The sale, then factories, mines and defences one unit at a time, then the
// taxes (the steady and the best tax of the record after the builds). A
// unit is built only below the structure's limit of the record (and, for
// the build-out, its target), with a supply and its MCs in hand. firstTurn:
// the turn the orders are given, the only one «solo este turno» builds and
// sells at. Every field stays within its range whatever the orders hold.
OrdersOutcome ApplyTurnOrders(const record::PlanetRecord& planet, const Orders& orders,
                              const rules::Settings& settings, bool firstTurn);

}  // namespace keldran::analysis
