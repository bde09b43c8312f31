// The bytes of each game file, formed from values: the inverse of the
// loaders, for test fixtures and the sample game. The program itself never
// writes a game file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/file_layouts.h"
#include "gamedata/game_data.h"
#include "record/planet_record.h"

namespace keldran::gamedata {

// "PLANET.NM": names 1, 2, ... of 20 bytes each (padded or cut).
std::string PlanetNamesImage(const std::vector<std::string>& names);
// "RACE.NM": races 1 to 11 (missing ones blank), fields padded or cut.
std::string RaceNamesImage(const std::vector<RaceName>& races);
// "GAMESTAT.DAT": one 206-byte record per WinPlan game, its name at 184.
std::string GamesListImage(const std::vector<std::string>& gameNames);
// "GEN" + race + ".DAT": zeros, with the turn number at 153.
std::string GameStatusImage(int16_t turnNumber);
// "PDATA" + race + ".DAT": the count, then the records.
std::string PlanetFileImage(const std::vector<record::PlanetRecord>& planets);
// "BDATA" + race + ".DAT": the count, then 156-byte records holding BaseId.
std::string StarbaseFileImage(const std::vector<int16_t>& baseIds);

}  // namespace keldran::gamedata
