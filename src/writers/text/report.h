// The text report's three passes over the planet table: the starbase
// candidates, "Planetas nuevos" with the planets of others, and the
// player's planets route by route.
#pragma once

#include <cstdint>

#include "analysis/analysis_context.h"
#include "gamedata/game_data.h"
#include "gamedata/routes.h"
#include "platform/console.h"
#include "platform/text_output.h"
#include "rules/settings.h"

namespace keldran::writers::text {

// Everything the text report reads besides the planet itself.
struct TextReportContext {
  const gamedata::GameData& Game;
  const rules::Settings& Settings;
  int16_t PlayerRace;
  platform::TextOutput& Report;  // the report file
  platform::Console& Console;    // one progress dot per analysed planet

  analysis::AnalysisContext Analysis() const { return {Settings, PlayerRace, Game.TurnNumber}; }
};

// One planet in one pass: nothing, a starbase-candidate listing or the full
// block, by the pass and the planet's owner; a progress dot on the console
// for every planet the pass takes.
void WritePlanetEntry(const record::PlanetRecord& planet, analysis::ReportPass pass,
                      const TextReportContext& context);

// The three passes, with the "Planetas nuevos" heading and the route
// headings.
void WriteReportPasses(const gamedata::RouteTable& routes, const TextReportContext& context);

}  // namespace keldran::writers::text
