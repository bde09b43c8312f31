/*
 * Builds the contents of the game files in memory as byte strings. Texts go through Padded so that
 * each field keeps its fixed width, and 16-bit numbers go through AppendInt16, so the offsets
 * match those the loaders read from.
 */
#include "gamedata/game_file_images.h"

#include "rules/numeric.h"

namespace keldran::gamedata {
namespace {

// Low byte first: 258 (0x0102) becomes the bytes 02 01. The unsigned copy keeps a negative value's
// sign out of the shift.
void AppendInt16(std::string& bytes, int16_t value) {
  uint16_t bits = static_cast<uint16_t>(value);
  bytes += static_cast<char>(bits & 0xFF);
  bytes += static_cast<char>(bits >> 8);
}

std::string RaceField(const std::vector<RaceName>& races, std::size_t index,
                      std::string RaceName::*field, std::size_t width) {
  return Padded(index < races.size() ? races[index].*field : std::string(), width);
}

}  // namespace

std::string PlanetNamesImage(const std::vector<std::string>& names) {
  std::string bytes;
  for (const std::string& name : names) bytes += Padded(name, kPlanetNameSize);
  return bytes;
}

std::string RaceNamesImage(const std::vector<RaceName>& races) {
  std::string bytes;
  // The file holds whole lists, not whole races: 11 * 30 + 11 * 20 + 11 * 12 = 682 bytes. Here
  // races[0] is race 1, unlike GameData::RaceNames, whose entry 0 is "Ninguno".
  for (std::size_t i = 0; i < 11; ++i)
    bytes += RaceField(races, i, &RaceName::FullName, kFullNameSize);
  for (std::size_t i = 0; i < 11; ++i)
    bytes += RaceField(races, i, &RaceName::ShortName, kShortNameSize);
  for (std::size_t i = 0; i < 11; ++i)
    bytes += RaceField(races, i, &RaceName::Adjective, kAdjectiveSize);
  return bytes;
}

std::string GamesListImage(const std::vector<std::string>& gameNames) {
  std::string bytes;
  for (const std::string& name : gameNames)
    bytes += std::string(kGameNameOffset, '\0') + Padded(name, kGameNameSize);
  return bytes;
}

std::string GameStatusImage(int16_t turnNumber) {
  // The 153 zeros put the turn number at bytes 153 and 154, which makes the 155 bytes that
  // LoadGameStatus asks for.
  std::string bytes(kTurnNumberOffset, '\0');
  AppendInt16(bytes, turnNumber);
  return bytes;
}

std::string PlanetFileImage(const std::vector<record::PlanetRecord>& planets) {
  std::string bytes;
  AppendInt16(bytes, rules::Wrap16(static_cast<int64_t>(planets.size())));
  for (const record::PlanetRecord& planet : planets) {
    std::array<std::byte, record::kPlanetRecordSize> encoded = record::EncodePlanetRecord(planet);
    bytes.append(reinterpret_cast<const char*>(encoded.data()), encoded.size());
  }
  return bytes;
}

std::string StarbaseFileImage(const std::vector<int16_t>& baseIds) {
  std::string bytes;
  AppendInt16(bytes, rules::Wrap16(static_cast<int64_t>(baseIds.size())));
  for (int16_t baseId : baseIds) {
    AppendInt16(bytes, baseId);
    // BaseId takes the first two bytes of the record; zeros fill the rest to keep the next record
    // in step.
    bytes.append(record::kStarbaseRecordSize - 2, '\0');
  }
  return bytes;
}

}  // namespace keldran::gamedata
