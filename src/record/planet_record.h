// The planet and starbase records of the game files (little-endian, packed).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace keldran::record {

inline constexpr std::size_t kPlanetRecordSize = 85;
inline constexpr std::size_t kStarbaseRecordSize = 156;

struct PlanetRecord {
  int16_t Owner = 0;
  int16_t PlanetId = 0;
  std::array<char, 3> FriendlyCode{};
  int16_t Mines = 0;
  int16_t Factories = 0;
  int16_t Defenses = 0;
  int32_t SurfaceNeutronium = 0;
  int32_t SurfaceTritanium = 0;
  int32_t SurfaceDuranium = 0;
  int32_t SurfaceMolybdenum = 0;
  int32_t ColonistClans = 0;
  int32_t Supplies = 0;
  int32_t Megacredits = 0;
  int32_t GroundNeutronium = 0;
  int32_t GroundTritanium = 0;
  int32_t GroundDuranium = 0;
  int32_t GroundMolybdenum = 0;
  int16_t DensityNeutronium = 0;
  int16_t DensityTritanium = 0;
  int16_t DensityDuranium = 0;
  int16_t DensityMolybdenum = 0;
  int16_t ColonistTax = 0;
  int16_t NativeTax = 0;
  int16_t ColonistHappiness = 0;
  int16_t NativeHappiness = 0;
  int16_t NativeGovernment = 0;
  int32_t NativeClans = 0;
  int16_t NativeRace = 0;
  int16_t TemperatureCode = 0;
  int16_t BaseFlag = 0;
};

struct StarbaseRecord {
  int16_t BaseId = 0;
};

PlanetRecord DecodePlanetRecord(std::span<const std::byte, kPlanetRecordSize> bytes);
StarbaseRecord DecodeStarbaseRecord(std::span<const std::byte, kStarbaseRecordSize> bytes);
// The inverse of DecodePlanetRecord, for test fixtures and the sample game.
std::array<std::byte, kPlanetRecordSize> EncodePlanetRecord(const PlanetRecord& planet);

// Values derived from a record, never stored back.
int16_t Temperature(const PlanetRecord& planet);  // 100 - TemperatureCode, 16-bit
int32_t Colonists(const PlanetRecord& planet);    // ColonistClans x 100, 32-bit
int32_t Natives(const PlanetRecord& planet);      // NativeClans x 100, 32-bit

}  // namespace keldran::record
