// What the natives of a planet do next turn, and what their colonists can
// take from them.
#pragma once

#include <cstdint>

#include "analysis/analysis_context.h"
#include "analysis/colonist_values.h"
#include "record/planet_record.h"

namespace keldran::analysis {

struct NativeValues {
  int32_t NativeLimit = 0;  // persons
  float NativeGrowthPct = 0;
  int32_t NewNatives = 0;  // persons, less the assimilated natives
  int16_t NativeHappinessNext = 0;
  int32_t NativeTaxIncome = 0;      // megacredits at today's native tax
  int32_t AssimilatedNatives = 0;   // player race 6 only
  int32_t BovinoidSupplyClans = 0;  // 0 without Bovinoid natives
};

// Only for a planet with natives (NativeClans != 0). For player race 6 the
// assimilated natives move into colonists.NewColonists.
NativeValues ComputeNativeValues(const record::PlanetRecord& planet, const AnalysisContext& context,
                                 ColonistValues& colonists);

}  // namespace keldran::analysis
