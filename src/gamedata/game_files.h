// Loading the game files: each step prints its progress on the console and
// "Hecho", or " no encontrado." when the file is missing.
#pragma once

#include <cstdint>
#include <string>

#include "gamedata/game_data.h"
#include "platform/console.h"

namespace keldran::gamedata {

struct GameFolders {
  std::string ProgramDir;  // DOS directory text, empty or ending in "\"
  std::string GameDir;
  int16_t PlayerRace = 0;
  int16_t WinPlanGame = 0;  // 0: none
};

// Each returns false when a required file is missing (" no encontrado." has
// been printed and the run must end). Other failures throw TrappedError.
bool LoadPlanetNames(const GameFolders& folders, platform::Console& console, GameData& game);
bool LoadRaceNames(const GameFolders& folders, platform::Console& console, GameData& game);
void LoadGameName(const GameFolders& folders, platform::Console& console, GameData& game);
bool LoadGameStatus(const GameFolders& folders, platform::Console& console, GameData& game);
// The planet file into PlanetTable, then the starbase marks.
bool LoadPlanets(const GameFolders& folders, platform::Console& console, GameData& game);

}  // namespace keldran::gamedata
