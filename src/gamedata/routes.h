// The user's routes: named lists of planet ids, reported route by route.
//
// The routes file "KELDRAN" + game + ".RUT" is a text of fields separated by
// commas and line ends, two fields per route: its name, then its planet list,
// for example «Norte, 012 045 101». A field between double quotes may hold
// commas and line ends. Planets that no route lists are reported last, under
// the route "No asignada".
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/game_data.h"
#include "gamedata/listed_fragments.h"
#include "platform/console.h"

namespace keldran::gamedata {

inline constexpr std::size_t kRouteSlots = 100;
// The route of the player's planets that no route of the file lists.
inline constexpr std::string_view kUnassignedRouteName = "No asignada";
// The routes of the file; the last slot is kept for "No asignada".
inline constexpr std::size_t kMaxFileRoutes = kRouteSlots - 1;

struct Route {
  std::string Name;
  std::string PlanetList;  // ids separated by blanks; empty in a table read from a file
};

// The routes of the file in file order (at most 99, none with an empty name).
// A table read from a file holds the names only, so that a large file is
// never held whole: the route pass reads the lists again from ListsFile, one
// list at a time.
struct RouteTable {
  std::vector<Route> Routes;
  ListedFragments Listed;           // the short texts of every list, for "No asignada"
  std::filesystem::path ListsFile;  // empty: the lists are held in Routes
};

// Reads "KELDRAN" + gameId + ".RUT" from the current directory, if present,
// printing its progress line. A missing file leaves the table empty.
RouteTable ReadRoutesFile(char gameId, platform::Console& console);

// The routes of a routes file's text. Line ends are CR LF, LF or CR. Blank
// lines are skipped; an empty route name ends the routes; routes after the
// 99th are ignored.
RouteTable ParseRoutes(std::string_view text);

// The last three digits of planetId + 1000 ("007" for 7): how a planet is
// searched for in the planet lists.
std::string ThreeDigitId(int16_t planetId);

// The ids of the planets that no route lists, in table order, each as three
// digits followed by a blank: the planet list of "No asignada".
std::string UnassignedList(const RouteTable& routes,
                           const std::vector<record::PlanetRecord>& planets);

// The route pass: adds "No asignada", then for each route hands its name to
// beginRoute and each listed planet to analyse (the first planet of the
// table with that id; nothing for an unknown id).
void RunRoutePass(const RouteTable& routes, const GameData& game,
                  const std::function<void(std::string_view)>& beginRoute,
                  const std::function<void(const record::PlanetRecord&)>& analyse);

}  // namespace keldran::gamedata
