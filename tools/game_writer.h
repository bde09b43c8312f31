// Game files written byte by byte, for the fuzz seeds and the benchmark game.
//
// The records are laid out here on their own, little-endian and packed, not
// through the program's encoder: the seeds then test the decoder against an
// independent picture of the layout, and the benchmark does not depend on
// the code it measures.
#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "record/planet_record.h"

namespace keldran::tools {

using Bytes = std::string;

inline void PutInt16(Bytes& bytes, int16_t value) {
  auto bits = static_cast<uint16_t>(value);
  bytes += static_cast<char>(bits & 0xFF);
  bytes += static_cast<char>(bits >> 8);
}

inline void PutInt32(Bytes& bytes, int32_t value) {
  auto bits = static_cast<uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((bits >> shift) & 0xFF);
}

// The 85 bytes of a planet record, field after field.
inline Bytes PlanetRecordBytes(const record::PlanetRecord& p) {
  Bytes b;
  PutInt16(b, p.Owner);
  PutInt16(b, p.PlanetId);
  b.append(p.FriendlyCode.data(), p.FriendlyCode.size());
  for (int16_t v : {p.Mines, p.Factories, p.Defenses}) PutInt16(b, v);
  for (int32_t v : {p.SurfaceNeutronium, p.SurfaceTritanium, p.SurfaceDuranium, p.SurfaceMolybdenum,
                    p.ColonistClans, p.Supplies, p.Megacredits, p.GroundNeutronium,
                    p.GroundTritanium, p.GroundDuranium, p.GroundMolybdenum})
    PutInt32(b, v);
  for (int16_t v :
       {p.DensityNeutronium, p.DensityTritanium, p.DensityDuranium, p.DensityMolybdenum,
        p.ColonistTax, p.NativeTax, p.ColonistHappiness, p.NativeHappiness, p.NativeGovernment})
    PutInt16(b, v);
  PutInt32(b, p.NativeClans);
  for (int16_t v : {p.NativeRace, p.TemperatureCode, p.BaseFlag}) PutInt16(b, v);
  if (b.size() != record::kPlanetRecordSize) throw std::logic_error("planet record size");
  return b;
}

// "PDATAn.DAT": the count, then the records.
inline Bytes PlanetFile(const std::vector<record::PlanetRecord>& planets) {
  Bytes b;
  PutInt16(b, static_cast<int16_t>(planets.size()));
  for (const record::PlanetRecord& planet : planets) b += PlanetRecordBytes(planet);
  return b;
}

// "BDATAn.DAT": the count, then 156-byte records of which only the planet
// number at their start matters; the rest is filled with a pattern.
inline Bytes StarbaseFile(const std::vector<int16_t>& baseIds) {
  Bytes b;
  PutInt16(b, static_cast<int16_t>(baseIds.size()));
  for (int16_t id : baseIds) {
    PutInt16(b, id);
    for (std::size_t i = 2; i < record::kStarbaseRecordSize; ++i)
      b += static_cast<char>(i % 7 == 0 ? 0 : i);
  }
  return b;
}

// A text cut or padded with blanks to exactly width bytes.
inline Bytes Fixed(std::string_view text, std::size_t width) {
  Bytes b(text.substr(0, width));
  b.resize(width, ' ');
  return b;
}

// "PLANET.NM": 20-byte names back to back.
inline Bytes PlanetNamesFile(const std::vector<std::string>& names) {
  Bytes b;
  for (const std::string& name : names) b += Fixed(name, 20);
  return b;
}

// "RACE.NM": eleven full names, eleven short names, eleven adjectives.
inline Bytes RaceNamesFile(const std::vector<std::string>& fullNames,
                           const std::vector<std::string>& shortNames,
                           const std::vector<std::string>& adjectives) {
  Bytes b;
  for (int i = 0; i < 11; ++i) b += Fixed(i < int(fullNames.size()) ? fullNames[i] : "", 30);
  for (int i = 0; i < 11; ++i) b += Fixed(i < int(shortNames.size()) ? shortNames[i] : "", 20);
  for (int i = 0; i < 11; ++i) b += Fixed(i < int(adjectives.size()) ? adjectives[i] : "", 12);
  return b;
}

// "RACE.NM" with plain numbered names: "Imperio de la raza 1", "Raza 1", "racial 1".
inline Bytes NumberedRaceNamesFile() {
  std::vector<std::string> full, brief, adjective;
  for (int race = 1; race <= 11; ++race) {
    full.push_back("Imperio de la raza " + std::to_string(race));
    brief.push_back("Raza " + std::to_string(race));
    adjective.push_back("racial " + std::to_string(race));
  }
  return RaceNamesFile(full, brief, adjective);
}

// "GENn.DAT": 153 bytes the report does not read, the turn, and the rest of
// the game status that the game writes after it.
inline Bytes GameStatusFile(int16_t turn, std::size_t totalSize = 157) {
  Bytes b;
  for (std::size_t i = 0; i < 153; ++i) b += static_cast<char>(i * 37 % 251);
  PutInt16(b, turn);
  while (b.size() < totalSize) b += '\0';
  return b;
}

// "GAMESTAT.DAT": 206-byte records, the game's name at byte 184 of each.
inline Bytes GamesListFile(const std::vector<std::string>& gameNames) {
  Bytes b;
  for (const std::string& name : gameNames) {
    b += Bytes(184, '\0');
    b += Fixed(name, 22);
  }
  return b;
}

inline void WriteFile(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace keldran::tools
