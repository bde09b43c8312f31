// The planets of the rows (spreadsheet, workbook, web page), in the
// report's order: every planet that gets a full block, once.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "gamedata/game_data.h"
#include "gamedata/routes.h"

namespace keldran::writers::rows {

struct RowPlanet {
  const record::PlanetRecord* Planet = nullptr;  // an element of the planet table
  std::string_view RouteName;  // of its first block; empty for the planets of others
  bool Own = false;            // the player's: forecast
};

// First the planets of others ("Planetas nuevos", in table order), then the
// player's in the order of their first block in the route pass.
std::vector<RowPlanet> RowPlanets(const gamedata::RouteTable& routes,
                                  const gamedata::GameData& game, int16_t playerRace);

// The player's planets of RowPlanets, in its order.
std::vector<RowPlanet> OwnRowPlanets(const gamedata::RouteTable& routes,
                                     const gamedata::GameData& game, int16_t playerRace);

}  // namespace keldran::writers::rows
