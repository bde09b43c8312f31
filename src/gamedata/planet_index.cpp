/*
 * Finds planets by id through a table with 65,536 slots, so any 16-bit id, negative ones included,
 * is a valid index.
 */
#include "gamedata/planet_index.h"

namespace keldran::gamedata {

PlanetIndex::PlanetIndex(const std::vector<record::PlanetRecord>& planets)
    : planets_(&planets), first_(std::size_t{1} << 16, kNone) {
  // Runs backwards so the lowest index is written last: for ids 7, 9, 7, slot 7 ends as 0.
  for (std::size_t i = planets.size(); i-- > 0;)
    first_[Slot(planets[i].PlanetId)] = static_cast<uint32_t>(i);
}

const record::PlanetRecord* PlanetIndex::Find(int16_t planetId) const {
  uint32_t found = first_[Slot(planetId)];
  return found == kNone ? nullptr : &(*planets_)[found];
}

bool PlanetIndex::IsOwnedBy(int16_t planetId, int16_t race) const {
  const record::PlanetRecord* planet = Find(planetId);
  return planet != nullptr && planet->Owner == race;
}

}  // namespace keldran::gamedata
