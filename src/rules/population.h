// Population limits and growth. Populations are in persons (clans x 100).
#pragma once

#include <cstdint>

#include "rules/numeric.h"
#include "rules/settings.h"

namespace keldran::rules {

// sin(temperature x pi / divisor), pi the single 3.14159, in extended
// precision: the climate's share of the growth and of the maximums.
// Looked up for the temperatures of valid records, 0 to 100, and divisors
// 100 and 200; DirectSineOfTemperature always evaluates the expression
// (NaN where the extended type is in software and the hardware lacks it).
Extended SineOfTemperature(int16_t temperature, float divisor);
Extended DirectSineOfTemperature(int16_t temperature, float divisor);
// Whether every build has the hardware's sine of this temperature, 0 to
// 100: a build without the hardware's extended type has no other.
bool TemperatureHasExactSine(int16_t temperature);

// Largest colonist population of a planet at temperature t for the race.
int32_t MaxColonists(int16_t race, int16_t temperature, const Settings& settings);
// Largest native population at temperature t.
int32_t MaxNatives(int16_t temperature, const Settings& settings);

// Colonist growth per cent next turn; race is the player's race.
float ColonistGrowthRate(int32_t colonists, int32_t max, int16_t temperature, int16_t tax,
                         int16_t happiness, int16_t race, const Settings& settings);
// New colonists next turn, persons.
int32_t ColonistGrowth(int32_t colonists, int32_t max, int16_t temperature, int16_t tax,
                       int16_t happiness, int16_t race, const Settings& settings);

float NativeGrowthRate(int32_t natives, int32_t max, int16_t temperature, int16_t tax,
                       int16_t happiness);
int32_t NativeGrowth(int32_t natives, int32_t max, int16_t temperature, int16_t tax,
                     int16_t happiness);

// Colonists (persons) needed to grow by target persons a turn; 0 when the
// colony cannot grow at all.
int32_t MinClansForGrowth(int16_t target, int32_t max, int16_t temperature, int16_t tax,
                          int16_t happiness, int16_t race, const Settings& settings);

// Nearest integer of a single, halves away from zero.
int32_t RoundHalfAway(float x);

}  // namespace keldran::rules
