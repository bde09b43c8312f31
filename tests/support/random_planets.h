// Planet records of every kind, within the ranges games hold: the same seed
// gives the same records. Ids 1 to count; about one in four of race 5, the
// others the player's (race 3).
#pragma once

#include <vector>

#include "record/planet_record.h"

namespace keldran::testing {

std::vector<record::PlanetRecord> RandomPlanets(unsigned seed, int count);

}  // namespace keldran::testing
