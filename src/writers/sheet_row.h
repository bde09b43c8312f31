// One row of the spreadsheet: the figures a planet's full block shows, as
// texts. The web page shows the same texts.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "analysis/planet_analysis.h"
#include "gamedata/game_data.h"
#include "writers/sheet_columns.h"

namespace keldran::writers {

// The fields in column order, UTF-8, not yet quoted; empty where the block
// does not show the figure.
using SheetRow = std::array<std::string, kSheetColumnCount>;

// routeName: the route of the planet's first block ("No asignada" for an own
// planet no route lists), empty for the planets of others.
SheetRow MakeSheetRow(const analysis::PlanetAnalysis& block, const gamedata::GameData& game,
                      std::string_view routeName);

// A text of the game's files for the spreadsheet and the page: trailing
// blanks and NUL bytes dropped, code page 850 turned into UTF-8.
std::string SheetText(std::string_view cp850);

}  // namespace keldran::writers
