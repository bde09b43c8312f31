// What the colonists of a planet do next turn.
#pragma once

#include <array>
#include <cstdint>

#include "analysis/analysis_context.h"
#include "record/planet_record.h"

namespace keldran::analysis {

struct ColonistValues {
  int32_t ColonistLimit = 0;  // colonists (persons)
  float ColonistGrowthPct = 0;
  int32_t NewColonists = 0;  // persons; includes assimilated natives
  int16_t ColonistHappinessNext = 0;
  int32_t ColonistTaxIncome = 0;            // megacredits at today's tax
  std::array<int32_t, 4> GrowthMinimums{};  // for 1, 5, 10 and NueCol/100 clans
  float MinimumsLabelClans = 0;             // NueCol / 100: the clans of the last minimum
};

// Whether the colonists grow next turn: a colony that does not grow needs no
// growth minimums, and the Amorphous natives' line says so.
inline bool ColonistsGrow(const ColonistValues& colonists) {
  return colonists.ColonistGrowthPct > 0;
}

// The clans the last growth minimum is for: the setting holds colonists.
float MinimumsLabelClans(int16_t nueCol);

// ColonistLimit, ColonistGrowthPct, NewColonists, ColonistHappinessNext and
// the tax income.
ColonistValues ComputeColonistValues(const record::PlanetRecord& planet,
                                     const AnalysisContext& context);
// The four growth minimums (all 0 when the colony does not grow).
void ComputeGrowthMinimums(const record::PlanetRecord& planet, const AnalysisContext& context,
                           ColonistValues& colonists);

}  // namespace keldran::analysis
