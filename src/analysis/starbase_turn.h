// The turn at which the mines will have brought a starbase's minerals to the
// surface (row 17 of the block).
#pragma once

#include <cstdint>

#include "analysis/minerals.h"
#include "record/planet_record.h"

namespace keldran::analysis {

// How one mineral stands against its starbase cost.
struct MineralTurns {
  enum class Kind {
    Short,           // not even the ground holds the rest of the cost
    Turns,           // on the surface within Count turns (0: it is there now)
    NeverBroughtUp,  // short on the surface and the mines bring none of it up
  };
  Kind State = Kind::Turns;
  int16_t Count = 0;
};

// cost, surface, ground and extraction of one mineral. The count of turns is
// the exact ceiling of the shortfall over the extraction.
MineralTurns TurnsForMineral(int32_t cost, int32_t surface, int32_t ground, int32_t extraction);

// The planet's starbase turn, before the current turn is added.
struct StarbaseTurn {
  enum class Kind {
    Short,        // "No hay mineral suficiente."
    Unavailable,  // "No disponible.": no turn can be given
    Turns,        // in Count turns (Count > 0)
  };
  Kind State = Kind::Unavailable;
  int16_t Count = 0;
  int16_t Turn = 0;  // Count + the turn analysed, when State is Turns
};

// Duranium, tritanium and molybdenum: any short mineral makes the starbase
// short; otherwise any mineral never brought up makes it unavailable;
// otherwise the slowest mineral gives the count (0 counts: unavailable).
StarbaseTurn ComputeStarbaseTurn(const record::PlanetRecord& planet, const MiningTable& mining,
                                 int16_t turnNumber);

}  // namespace keldran::analysis
