// The structures a planet's colonists can run, and the lines of its base,
// owner, defence, structures, money and supplies (rows 4 to 9 of the block).
#pragma once

#include <cstdint>

#include "gamedata/planet_record.h"
#include "report/analyse_planet.h"

namespace keldran::report {

struct StructureLimits {
  int16_t MaxMines = 0;
  int16_t MaxFactories = 0;
  int16_t MaxDefenses = 0;
};

// Up to the threshold every colonist clan runs one structure; beyond it only
// the square root of the clans above the threshold adds more.
int16_t StructureLimit(int32_t colonistClans, int32_t threshold);
StructureLimits ComputeStructureLimits(const gamedata::PlanetRecord& planet);

// The planet's own fighters: the square root of its defence posts (0 for a
// negative count, which valid game files never hold).
float FighterFigure(int16_t defenses);

// Rows 4 to 9. bovinoidSupplyClans: the supplies Bovinoid natives add next
// turn (0 without them).
void WriteStructureLines(const gamedata::PlanetRecord& planet, const StructureLimits& limits,
                         int32_t bovinoidSupplyClans, const ReportContext& context);

}  // namespace keldran::report
