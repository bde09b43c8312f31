// The user's routes: named lists of planet ids, reported route by route.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "gamedata/game_data.h"
#include "platform/console.h"
#include "platform/text_output.h"

namespace keldran::gamedata {

inline constexpr std::size_t kRouteSlots = 100;

struct Route {
  std::string Name;
  std::string PlanetList;  // ids separated by blanks
};

// The routes of the file in file order (at most 99; the last slot is kept
// for "No asignada").
struct RouteTable {
  std::vector<Route> Routes;
};

// Reads "KELDRAN" + gameId + ".RUT" from the current directory, if present,
// printing its progress line. A missing file leaves the table empty.
RouteTable ReadRoutesFile(char gameId, platform::Console& console);

// The route pass: adds "No asignada", then for each route writes
// "Ruta : " + name and the dash line and hands each listed planet to analyse.
void RunRoutePass(const RouteTable& routes, const GameData& game, platform::TextOutput& report,
                  const std::function<void(const PlanetRecord&)>& analyse);

}  // namespace keldran::gamedata
