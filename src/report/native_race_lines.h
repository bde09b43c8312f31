// The natives with rules of their own: Bovinoids deliver supplies, Amorphous
// natives eat colonists.
#pragma once

#include <cstdint>

#include "gamedata/planet_record.h"
#include "report/analyse_planet.h"
#include "report/colonist_projection.h"

namespace keldran::report {

// One supply a turn for every 100 native clans, halves rounded up, but no
// more than cap.
int32_t BovinoidSupplies(int32_t natives, int32_t cap);

// What the Amorphous natives eat a turn, by their happiness.
struct AmorphousAppetite {
  int16_t GrowthTarget;  // colonists a turn the colony must grow by
  int16_t ClansEaten;
};
AmorphousAppetite AmorphousAppetiteAt(int16_t nativeHappiness);

// The empty line and the Bovinoid supply line.
void WriteBovinoidLines(const gamedata::PlanetRecord& planet, const ColonistValues& colonists,
                        const ReportContext& context);
// The empty line and the line of the colonists needed against the Amorphous
// natives (or that the colonists do not grow).
void WriteAmorphousLines(const gamedata::PlanetRecord& planet, const ColonistValues& colonists,
                         const ReportContext& context);

}  // namespace keldran::report
