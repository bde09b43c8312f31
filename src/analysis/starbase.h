// Whether a planet already holds the minerals for a starbase, and the money
// still missing.
#pragma once

#include <cstdint>

#include "record/planet_record.h"

namespace keldran::analysis {

// What a starbase costs: the three minerals on the surface, and megacredits
// (supplies are sold for megacredits one to one).
inline constexpr int32_t kStarbaseDuranium = 120;
inline constexpr int32_t kStarbaseTritanium = 402;
inline constexpr int32_t kStarbaseMolybdenum = 340;
inline constexpr int32_t kStarbaseMegacredits = 900;

// The starbase test: the minerals are on the surface and no base stands on
// the planet. Money takes no part in it.
bool StarbaseTest(const record::PlanetRecord& planet);

// Megacredits + Supplies, 32-bit.
int32_t StarbaseFunds(const record::PlanetRecord& planet);

// The megacredits still missing for a starbase (0 when the funds reach its
// cost): what the starbase line says after "pero faltan".
int32_t StarbaseMissingMegacredits(int32_t funds);

}  // namespace keldran::analysis
