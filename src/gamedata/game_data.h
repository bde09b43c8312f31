// What the game left on disk for the player, loaded into memory.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/file_layouts.h"
#include "record/planet_record.h"

namespace keldran::gamedata {

inline constexpr int kPlanetNameCount = 500;
inline constexpr int kPlanetNameSize = 20;
inline constexpr std::size_t kFullNameSize = 30;
inline constexpr std::size_t kShortNameSize = 20;
inline constexpr std::size_t kAdjectiveSize = 12;
inline constexpr int kRaceCount = 11;  // races 1 to 11; entry 0 is "Ninguno"

// text cut or padded with blanks to width.
std::string Padded(std::string_view text, std::size_t width);

struct RaceName {
  std::string FullName = std::string(kFullNameSize, ' ');
  std::string ShortName = std::string(kShortNameSize, ' ');
  std::string Adjective = std::string(kAdjectiveSize, ' ');
};

struct GameData {
  // Index 1 to 500 (index 0 unused); 20 blanks where the file has no name.
  std::vector<std::string> PlanetNames =
      std::vector<std::string>(kPlanetNameCount + 1, std::string(kPlanetNameSize, ' '));
  // Index 0 ("Ninguno") to 11.
  std::array<RaceName, kRaceCount + 1> RaceNames{};
  // Blanks until GAMESTAT.DAT supplies it, so the heading stays plain text.
  std::string GameName = std::string(kGameNameSize, ' ');
  int16_t TurnNumber = 0;
  std::vector<record::PlanetRecord> PlanetTable;  // file order
  // The planet and starbase files the table was read from (the starbase
  // file's only once a record needed it).
  std::filesystem::path PlanetFile;
  std::filesystem::path StarbaseFile;

  // The planet's name; 20 blanks for an id outside 1..500.
  std::string_view PlanetName(int16_t planetId) const;
  // The race's 30-character full name; 30 blanks outside 0..11.
  std::string_view RaceFullName(int16_t race) const;
};

}  // namespace keldran::gamedata
