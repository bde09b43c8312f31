// A planet is its id: where a table holds an id more than once, its first
// record is the planet and the later ones are never looked at.
#pragma once

#include <cstdint>
#include <vector>

#include "record/planet_record.h"

namespace keldran::gamedata {

// The first record of each id of a table, which must outlive the index.
class PlanetIndex {
 public:
  explicit PlanetIndex(const std::vector<record::PlanetRecord>& planets);

  // The first record with the id, or nullptr when no record has it.
  const record::PlanetRecord* Find(int16_t planetId) const;
  // Whether the planet is there and its Owner is race.
  bool IsOwnedBy(int16_t planetId, int16_t race) const;

 private:
  static constexpr uint32_t kNone = 0xFFFF'FFFF;
  static std::size_t Slot(int16_t id) { return static_cast<uint16_t>(id); }

  const std::vector<record::PlanetRecord>* planets_;
  std::vector<uint32_t> first_;  // one slot per 16-bit id: its index in the table, or kNone
};

}  // namespace keldran::gamedata
