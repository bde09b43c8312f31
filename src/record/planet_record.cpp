/*
 * Converts planet records between their packed 85-byte form and PlanetRecord, reads the starbase
 * id, and derives temperature and populations. Two tables pair byte offsets with struct members,
 * and decoding and encoding both walk them, so the two directions cannot disagree about an
 * integer's place. The friendly code is copied apart, as three raw characters. A compile-time
 * check rejects a layout with gaps, overlaps or fields beyond the end.
 */
#include "record/planet_record.h"

#include "record/little_endian.h"
#include "rules/numeric.h"

namespace keldran::record {
namespace {

// The layout of the 85-byte planet record: every field at its offset, packed,
// little-endian, whatever the host's byte order and struct padding.
struct Int16Field {
  std::size_t offset;
  // A pointer to member, so one loop can fill or read the named field of whichever planet it is
  // given.
  int16_t PlanetRecord::*member;
};
struct Int32Field {
  std::size_t offset;
  int32_t PlanetRecord::*member;
};

constexpr std::size_t kFriendlyCodeOffset = 4;

// The order of entries is free, since the offsets alone place the fields. A member of another
// width does not fit the pointer type and belongs in the other table.
constexpr Int16Field kInt16Fields[] = {
    {0, &PlanetRecord::Owner},
    {2, &PlanetRecord::PlanetId},
    {7, &PlanetRecord::Mines},
    {9, &PlanetRecord::Factories},
    {11, &PlanetRecord::Defenses},
    {57, &PlanetRecord::DensityNeutronium},
    {59, &PlanetRecord::DensityTritanium},
    {61, &PlanetRecord::DensityDuranium},
    {63, &PlanetRecord::DensityMolybdenum},
    {65, &PlanetRecord::ColonistTax},
    {67, &PlanetRecord::NativeTax},
    {69, &PlanetRecord::ColonistHappiness},
    {71, &PlanetRecord::NativeHappiness},
    {73, &PlanetRecord::NativeGovernment},
    {79, &PlanetRecord::NativeRace},
    {81, &PlanetRecord::TemperatureCode},
    {83, &PlanetRecord::BaseFlag},
};

constexpr Int32Field kInt32Fields[] = {
    {13, &PlanetRecord::SurfaceNeutronium}, {17, &PlanetRecord::SurfaceTritanium},
    {21, &PlanetRecord::SurfaceDuranium},   {25, &PlanetRecord::SurfaceMolybdenum},
    {29, &PlanetRecord::ColonistClans},     {33, &PlanetRecord::Supplies},
    {37, &PlanetRecord::Megacredits},       {41, &PlanetRecord::GroundNeutronium},
    {45, &PlanetRecord::GroundTritanium},   {49, &PlanetRecord::GroundDuranium},
    {53, &PlanetRecord::GroundMolybdenum},  {75, &PlanetRecord::NativeClans},
};

// Every byte of the record belongs to exactly one field.
constexpr bool CoversRecordOnce() {
  std::array<int, kPlanetRecordSize> uses{};
  // Counts a use for the bytes offset to offset + width - 1. The loop stops at the record's end,
  // so a field that overruns yields false here instead of an index outside the array.
  auto mark = [&uses](std::size_t offset, std::size_t width) {
    for (std::size_t i = offset; i < offset + width && i < uses.size(); ++i) ++uses[i];
    return offset + width <= uses.size();
  };
  bool inside = mark(kFriendlyCodeOffset, 3);
  for (const Int16Field& field : kInt16Fields) inside = mark(field.offset, 2) && inside;
  for (const Int32Field& field : kInt32Fields) inside = mark(field.offset, 4) && inside;
  // A count of 0 is a gap and 2 an overlap. Bytes 4 to 6, for example, are used once by the
  // friendly code, between PlanetId at 2 and Mines at 7.
  for (int count : uses)
    if (count != 1) return false;
  return inside;
}
static_assert(CoversRecordOnce(), "the planet record's fields must tile its 85 bytes");

}  // namespace

PlanetRecord DecodePlanetRecord(std::span<const std::byte, kPlanetRecordSize> bytes) {
  PlanetRecord planet;
  for (const Int16Field& field : kInt16Fields)
    planet.*field.member = ReadInt16(bytes, field.offset);
  for (const Int32Field& field : kInt32Fields)
    planet.*field.member = ReadInt32(bytes, field.offset);
  for (std::size_t i = 0; i < planet.FriendlyCode.size(); ++i)
    planet.FriendlyCode[i] = static_cast<char>(bytes[kFriendlyCodeOffset + i]);
  return planet;
}

// Takes the id from the first two bytes; the other 154 are not read.
StarbaseRecord DecodeStarbaseRecord(std::span<const std::byte, kStarbaseRecordSize> bytes) {
  return {ReadInt16(bytes, 0)};
}

std::array<std::byte, kPlanetRecordSize> EncodePlanetRecord(const PlanetRecord& planet) {
  std::array<std::byte, kPlanetRecordSize> bytes{};
  // The unsigned cast keeps the two's complement bits, so -2 is written as FE FF and decodes to -2
  // again.
  for (const Int16Field& field : kInt16Fields)
    WriteLittleEndian(bytes, field.offset, static_cast<uint16_t>(planet.*field.member), 2);
  for (const Int32Field& field : kInt32Fields)
    WriteLittleEndian(bytes, field.offset, static_cast<uint32_t>(planet.*field.member), 4);
  for (std::size_t i = 0; i < planet.FriendlyCode.size(); ++i)
    bytes[kFriendlyCodeOffset + i] = static_cast<std::byte>(planet.FriendlyCode[i]);
  return bytes;
}

// The stored code runs against the temperature: code 30 means 70 degrees, code 0 means 100.
int16_t Temperature(const PlanetRecord& planet) {
  return rules::Sub16(100, planet.TemperatureCode);
}

// A clan is 100 persons, so 250 clans give 25000.
int32_t Colonists(const PlanetRecord& planet) { return rules::Mul32(planet.ColonistClans, 100); }

int32_t Natives(const PlanetRecord& planet) { return rules::Mul32(planet.NativeClans, 100); }

}  // namespace keldran::record
