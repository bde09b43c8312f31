// PLACEHOLDER until the routes are built.
#include "gamedata/routes.h"
namespace keldran::gamedata {
RouteTable ReadRoutesFile(char, platform::Console&) { return {}; }
void RunRoutePass(const RouteTable&, const GameData&, platform::TextOutput&,
                  const std::function<void(const PlanetRecord&)>&) {}
}  // namespace keldran::gamedata
