// The natives with rules of their own: Bovinoids deliver supplies, Amorphous
// natives eat colonists.
#pragma once

#include <cstdint>

#include "analysis/analysis_context.h"
#include "analysis/colonist_values.h"
#include "record/planet_record.h"

namespace keldran::analysis {

// One supply a turn for every 100 native clans, halves rounded up, but no
// more than cap.
int32_t BovinoidSupplies(int32_t natives, int32_t cap);

// What the Amorphous natives eat a turn, by their happiness.
struct AmorphousAppetite {
  int16_t GrowthTarget = 0;  // colonists a turn the colony must grow by
  int16_t ClansEaten = 0;
};
AmorphousAppetite AmorphousAppetiteAt(int16_t nativeHappiness);

// The Amorphous natives' line: the colonist clans whose growth makes up for
// the clans eaten (only while the colonists grow), and the clans eaten.
struct AmorphousFigures {
  bool ColonistsGrow = false;
  int32_t MinColonistClans = 0;
  int16_t ClansEaten = 0;
};
AmorphousFigures ComputeAmorphousFigures(const record::PlanetRecord& planet,
                                         const ColonistValues& colonists,
                                         const AnalysisContext& context);

}  // namespace keldran::analysis
