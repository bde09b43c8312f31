// PLACEHOLDER until the game file readers are built.
#include "gamedata/game_files.h"
namespace keldran::gamedata {
bool LoadPlanetNames(const GameFolders&, platform::Console&, GameData&) { return true; }
bool LoadRaceNames(const GameFolders&, platform::Console&, GameData&) { return true; }
void LoadGameName(const GameFolders&, platform::Console&, GameData&) {}
bool LoadGameStatus(const GameFolders&, platform::Console&, GameData&) { return true; }
bool LoadPlanets(const GameFolders&, platform::Console&, GameData&) { return true; }
}  // namespace keldran::gamedata
