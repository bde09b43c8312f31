#include "writers/rows/planets.h"

#include <unordered_set>

#include "analysis/analysis_context.h"

namespace keldran::writers::rows {

std::vector<RowPlanet> RowPlanets(const gamedata::RouteTable& routes,
                                  const gamedata::GameData& game, int16_t playerRace) {
  std::vector<RowPlanet> planets;
  for (const record::PlanetRecord& planet : game.PlanetTable)
    if (analysis::PassesEntryFilter(planet, analysis::ReportPass::NewPlanetsPass, playerRace))
      planets.push_back({&planet, {}, false});
  // A planet may stand on several routes; only its first insertion succeeds, so it keeps the place
  // and the route name of its first block. The filter comes first, so a planet it turns away is
  // never marked as listed.
  std::unordered_set<const record::PlanetRecord*> listed;
  std::string_view route;
  gamedata::RunRoutePass(
      routes, game, [&route](std::string_view name) { route = name; },
      [&](const record::PlanetRecord& planet) {
        if (analysis::PassesEntryFilter(planet, analysis::ReportPass::RoutePass, playerRace) &&
            listed.insert(&planet).second)
          planets.push_back({&planet, route, true});
      });
  return planets;
}

std::vector<RowPlanet> OwnRowPlanets(const gamedata::RouteTable& routes,
                                     const gamedata::GameData& game, int16_t playerRace) {
  std::vector<RowPlanet> own = RowPlanets(routes, game, playerRace);
  std::erase_if(own, [](const RowPlanet& entry) { return !entry.Own; });
  return own;
}

}  // namespace keldran::writers::rows
