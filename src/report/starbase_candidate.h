// Whether a planet already holds the minerals for a starbase, and the line
// that says so, with the money still missing.
#pragma once

#include <cstdint>

#include "gamedata/planet_record.h"
#include "platform/text_output.h"

namespace keldran::report {

// What a starbase costs: the three minerals on the surface, and megacredits
// (supplies are sold for megacredits one to one).
inline constexpr int32_t kStarbaseDuranium = 120;
inline constexpr int32_t kStarbaseTritanium = 402;
inline constexpr int32_t kStarbaseMolybdenum = 340;
inline constexpr int32_t kStarbaseMegacredits = 900;

// The starbase test: the minerals are on the surface and no base stands on
// the planet. Money takes no part in it.
bool StarbaseTest(const gamedata::PlanetRecord& planet);

// Megacredits + Supplies, 32-bit.
int32_t StarbaseFunds(const gamedata::PlanetRecord& planet);

// "Se puede construir la ¡¡¡ STARBASE !!!", with the megacredits missing.
void WriteStarbaseLine(const gamedata::PlanetRecord& planet, platform::TextOutput& report);

}  // namespace keldran::report
