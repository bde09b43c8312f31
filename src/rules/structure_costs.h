// What a structure costs to build, and what a supply sold brings: facts of
// the game that no formula gives.
#pragma once

#include <cstdint>

namespace keldran::rules {

inline constexpr int32_t kFactoryCost = 3;   // megacredits
inline constexpr int32_t kMineCost = 4;      // megacredits
inline constexpr int32_t kDefenseCost = 10;  // megacredits
// Every structure takes one supply besides its megacredits.
inline constexpr int32_t kStructureSupplies = 1;
// Megacredits a supply sold brings.
inline constexpr int32_t kSupplySalePrice = 1;

}  // namespace keldran::rules
