// The structures a planet's colonists can run, its defence figure and its
// supplies next turn.
#pragma once

#include <cstdint>

#include "record/planet_record.h"

namespace keldran::analysis {

struct StructureLimits {
  int16_t MaxMines = 0;
  int16_t MaxFactories = 0;
  int16_t MaxDefenses = 0;
};

// Up to the threshold every colonist clan runs one structure; beyond it only
// the square root of the clans above the threshold adds more.
int16_t StructureLimit(int32_t colonistClans, int32_t threshold);
StructureLimits ComputeStructureLimits(const record::PlanetRecord& planet);

// The planet's own fighters: the square root of its defence posts (0 for a
// negative count, which valid game files never hold).
float FighterFigure(int16_t defenses);

// Every factory makes one supply a turn; the Bovinoids' supplies count as
// new but are left out of next turn's stock.
struct SupplyFigures {
  int32_t SuppliesNext = 0;  // Supplies + Factories
  int32_t NewSupplies = 0;   // Factories + BovinoidSupplyClans
};
SupplyFigures ComputeSupplies(const record::PlanetRecord& planet, int32_t bovinoidSupplyClans);

}  // namespace keldran::analysis
