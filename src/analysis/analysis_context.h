// What the analysis of a planet reads besides the planet itself: the
// settings, the race the player plays and the turn being analysed (the
// game's turn, or a later one for the forecast).
#pragma once

#include <cstdint>

#include "record/planet_record.h"
#include "rules/settings.h"

namespace keldran::analysis {

struct AnalysisContext {
  const rules::Settings& Settings;
  int16_t PlayerRace;
  int16_t TurnNumber;
};

enum class ReportPass : int16_t {
  StarbaseCandidatesPass = 1,
  NewPlanetsPass = 2,
  RoutePass = 3,
};

// Pass 2 reports the planets of others, passes 1 and 3 the player's own.
inline bool PassesEntryFilter(const record::PlanetRecord& planet, ReportPass pass,
                              int16_t playerRace) {
  const bool own = planet.Owner == playerRace;
  return pass == ReportPass::NewPlanetsPass ? !own : own;
}

}  // namespace keldran::analysis
