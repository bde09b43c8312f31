// What the colonists of a planet do next turn (rows 10 to 12 of the block).
#pragma once

#include <array>
#include <cstdint>

#include "gamedata/planet_record.h"
#include "report/analyse_planet.h"

namespace keldran::report {

struct ColonistValues {
  int32_t ColonistLimit = 0;  // colonists (persons)
  float ColonistGrowthPct = 0;
  int32_t NewColonists = 0;  // persons; includes assimilated natives
  int16_t ColonistHappinessNext = 0;
  std::array<int32_t, 4> GrowthMinimums{};  // for 1, 5, 10 and NueCol/100 clans
};

// ColonistLimit, ColonistGrowthPct, NewColonists and ColonistHappinessNext.
ColonistValues ComputeColonistValues(const gamedata::PlanetRecord& planet,
                                     const ReportContext& context);
// The four growth minimums (all 0 when the colony does not grow).
void ComputeGrowthMinimums(const gamedata::PlanetRecord& planet, const ReportContext& context,
                           ColonistValues& colonists);
// Rows 10 to 12.
void WriteColonistLines(const gamedata::PlanetRecord& planet, const ColonistValues& colonists,
                        const ReportContext& context);

}  // namespace keldran::report
