// Whether the planner plans a planet: its forecast needs the exact sine of
// its temperature, which only 0 to 100 have.
#pragma once

#include "record/planet_record.h"
#include "rules/population.h"

namespace keldran::planner {

inline bool CanPlan(const record::PlanetRecord& planet) {
  return rules::TemperatureHasExactSine(record::Temperature(planet));
}

}  // namespace keldran::planner
