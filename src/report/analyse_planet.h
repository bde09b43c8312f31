// The analysis of one planet: nothing, a starbase-candidate listing, or the
// full planet block, depending on the pass and on the planet's owner.
#pragma once

#include <cstdint>

#include "gamedata/game_data.h"
#include "platform/console.h"
#include "platform/text_output.h"
#include "rules/settings.h"

namespace keldran::report {

enum class ReportPass : int16_t {
  StarbaseCandidatesPass = 1,
  NewPlanetsPass = 2,
  RoutePass = 3,
};

// Everything a planet's analysis reads besides the planet itself.
struct ReportContext {
  const gamedata::GameData& Game;
  const rules::Settings& Settings;
  int16_t PlayerRace;
  platform::TextOutput& Report;  // the report file
  platform::Console& Console;    // one progress dot per analysed planet
};

void AnalysePlanet(const gamedata::PlanetRecord& planet, ReportPass pass,
                   const ReportContext& context);

}  // namespace keldran::report
