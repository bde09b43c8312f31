// The rows of a planet's block in the text report, written from its
// analysis. Each function writes one group of rows, with the empty lines
// that belong to it, only when the block holds them.
#pragma once

#include "analysis/planet_analysis.h"
#include "gamedata/game_data.h"
#include "platform/text_output.h"

namespace keldran::writers::text {

// "Planeta : ### & ###°  FC &" (the block's and the listing's first line).
void WritePlanetLine(const record::PlanetRecord& planet, int16_t temperature,
                     const gamedata::GameData& game, platform::TextOutput& report);
// "Se puede construir la ¡¡¡ STARBASE !!!", with the megacredits missing.
void WriteStarbaseLine(int32_t starbaseFunds, platform::TextOutput& report);

// Rows 4 to 9: base, owner, defence, structures, money and supplies.
void WriteStructureRows(const analysis::PlanetAnalysis& block, const gamedata::GameData& game,
                        platform::TextOutput& report);
// Rows 10 to 12.
void WriteColonistRows(const analysis::PlanetAnalysis& block, platform::TextOutput& report);
// Rows 13 to 16.
void WriteNativeRows(const analysis::PlanetAnalysis& block, platform::TextOutput& report);
// Rows 17 to 19: the starbase turn, the minerals and their depletion.
void WriteMiningRows(const analysis::PlanetAnalysis& block, int16_t maxMin,
                     platform::TextOutput& report);

}  // namespace keldran::writers::text
