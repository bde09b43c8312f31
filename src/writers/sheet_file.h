// The spreadsheet file "KELDRAN" + game + ".CSV": every planet that gets a
// full block, the player's followed by their forecast turn by turn.
#pragma once

#include <cstdint>
#include <string>

#include "gamedata/game_data.h"
#include "gamedata/routes.h"
#include "platform/text_output.h"
#include "rules/settings.h"

namespace keldran::writers {

struct SheetContext {
  const gamedata::GameData& Game;
  const gamedata::RouteTable& Routes;
  const rules::Settings& Settings;
  int16_t PlayerRace;
};

// The whole file: byte-order mark, header, one row per planet and turn;
// RFC 4180, every row ended by CR LF.
void WriteSpreadsheet(const SheetContext& context, platform::TextOutput& out);

// Creates (or replaces) the file in the current directory and writes it.
// A failure throws TrappedError with its number.
void WriteSpreadsheetFile(const SheetContext& context, const std::string& fileName);

}  // namespace keldran::writers
