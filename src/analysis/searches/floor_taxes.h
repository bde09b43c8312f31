// The taxes «con suelo»: the most a race can be taxed while its happiness
// next turn stays at a floor, and that happiness at any rate.
#pragma once

#include <cstdint>

#include "record/planet_record.h"
#include "rules/settings.h"

namespace keldran::analysis {

// A race's happiness next turn at this rate, the record otherwise as it is.
int16_t ColonistHappinessNextAt(const record::PlanetRecord& planet, int16_t rate);
int16_t NativeHappinessNextAt(const record::PlanetRecord& planet, int16_t rate);

// The colonists' highest rate 0 to 100 whose next happiness is at least
// floor; 0 when none is.
int16_t ColonistFloorTax(const record::PlanetRecord& planet, int32_t floor);

// Among the natives' rates whose next happiness is at least floor, the one
// of most income, the lowest of equal incomes; 0 when none is.
int16_t NativeFloorTax(const record::PlanetRecord& planet, const rules::Settings& settings,
                       int32_t floor);

}  // namespace keldran::analysis
