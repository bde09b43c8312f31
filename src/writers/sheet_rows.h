// The rows of the spreadsheet, which the web page shows too, in the
// spreadsheet's order: one walk that both outputs share, so that the
// forecast is computed once however many of them the run writes.
#pragma once

#include <cstdint>
#include <functional>

#include "gamedata/game_data.h"
#include "gamedata/routes.h"
#include "rules/settings.h"
#include "writers/sheet_planets.h"
#include "writers/sheet_row.h"

namespace keldran::writers {

struct SheetContext {
  const gamedata::GameData& Game;
  const gamedata::RouteTable& Routes;
  const rules::Settings& Settings;
  int16_t PlayerRace;
};

// turn: 0 for the current turn's row, then 1, 2, ... for the forecast rows
// that follow each own planet's.
using SheetRowVisitor = std::function<void(const SheetPlanet&, int turn, const SheetRow&)>;

// Every planet that gets a full block, once (see SheetPlanets), the
// player's followed by the forecast of "TURNOSANALISIS".
void ForEachSheetRow(const SheetContext& context, const SheetRowVisitor& visit);

}  // namespace keldran::writers
