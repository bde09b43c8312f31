// PLACEHOLDER until the record decoders are built.
#include "gamedata/planet_record.h"
namespace keldran::gamedata {
PlanetRecord DecodePlanetRecord(std::span<const std::byte, kPlanetRecordSize>) { return {}; }
StarbaseRecord DecodeStarbaseRecord(std::span<const std::byte, kStarbaseRecordSize>) { return {}; }
std::array<std::byte, kPlanetRecordSize> EncodePlanetRecord(const PlanetRecord&) { return {}; }
// The code counts down from 100: a code of 30 gives 70, and one above 100 gives a negative
// temperature.
int16_t Temperature(const PlanetRecord& p) { return static_cast<int16_t>(100 - p.TemperatureCode); }
// A clan is 100 people, so 25 clans give 2,500 colonists.
int32_t Colonists(const PlanetRecord& p) { return p.ColonistClans * 100; }
int32_t Natives(const PlanetRecord& p) { return p.NativeClans * 100; }
}  // namespace keldran::gamedata
