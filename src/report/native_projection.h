// The natives of a planet: growth, taxes, assimilation, Bovinoid supplies
// and Amorphous appetite (rows 13 to 16 of the block).
#pragma once

#include <cstdint>

#include "gamedata/planet_record.h"
#include "report/analyse_planet.h"
#include "report/colonist_projection.h"

namespace keldran::report {

struct NativeValues {
  int32_t NativeLimit = 0;  // persons
  float NativeGrowthPct = 0;
  int32_t NewNatives = 0;  // persons, less the assimilated natives
  int16_t NativeHappinessNext = 0;
  int32_t AssimilatedNatives = 0;   // player race 6 only
  int32_t BovinoidSupplyClans = 0;  // 0 without Bovinoid natives
};

// Only for a planet with natives (NativeClans != 0). For player race 6 the
// assimilated natives move into colonists.NewColonists.
NativeValues ComputeNativeValues(const gamedata::PlanetRecord& planet, const ReportContext& context,
                                 ColonistValues& colonists);
// Rows 13 to 16 (only for a planet with natives).
void WriteNativeLines(const gamedata::PlanetRecord& planet, const ColonistValues& colonists,
                      const NativeValues& natives, const ReportContext& context);

}  // namespace keldran::report
