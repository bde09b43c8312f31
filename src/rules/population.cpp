// PLACEHOLDER until the population rules are built.
#include "rules/population.h"
namespace keldran::rules {
int32_t MaxColonists(int16_t, int16_t, const Settings&) { return 1; }
int32_t MaxNatives(int16_t, const Settings&) { return 0; }
float ColonistGrowthRate(int32_t, int32_t, int16_t, int16_t, int16_t, int16_t, const Settings&) { return 0; }
int32_t ColonistGrowth(int32_t, int32_t, int16_t, int16_t, int16_t, int16_t, const Settings&) { return 0; }
float NativeGrowthRate(int32_t, int32_t, int16_t, int16_t, int16_t) { return 0; }
int32_t NativeGrowth(int32_t, int32_t, int16_t, int16_t, int16_t) { return 0; }
int32_t MinClansForGrowth(int16_t, int32_t, int16_t, int16_t, int16_t, int16_t, const Settings&) { return 0; }
int32_t RoundHalfAway(float) { return 0; }
}  // namespace keldran::rules
