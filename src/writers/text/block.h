// The text report's planet block and starbase-candidate listing, written
// from a planet's analysis.
#pragma once

#include "analysis/planet_analysis.h"
#include "gamedata/game_data.h"
#include "platform/text_output.h"
#include "rules/settings.h"

namespace keldran::writers::text {

// The full block: rows 1 to 20, each only when the block holds it.
void WriteTextBlock(const analysis::PlanetAnalysis& block, const gamedata::GameData& game,
                    const rules::Settings& settings, platform::TextOutput& report);

// The planet line, the starbase line, the natives' summary and the dash line.
void WriteCandidateListing(const record::PlanetRecord& planet,
                           const analysis::CandidateListing& listing,
                           const gamedata::GameData& game, platform::TextOutput& report);

}  // namespace keldran::writers::text
