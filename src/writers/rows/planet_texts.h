// A planet's texts: in code page 850 as the game data holds them, and in
// UTF-8, as every output but the text report writes them.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "analysis/planet_row.h"
#include "gamedata/game_data.h"
#include "record/planet_record.h"

namespace keldran::writers::rows {

// A planet's texts in code page 850, trimmed of trailing blanks and NUL
// bytes; they view the game data, the routes and the planet record given.
using PlanetTexts = std::array<std::string_view, analysis::kPlanetTextCount>;

// routeName: the route of the planet's first block ("No asignada" for an
// own planet no route lists), empty for the planets of others.
PlanetTexts MakePlanetTexts(const record::PlanetRecord& planet, const gamedata::GameData& game,
                            std::string_view routeName);

using Utf8Texts = std::array<std::string, analysis::kPlanetTextCount>;

Utf8Texts ConvertTexts(const PlanetTexts& texts);

inline const std::string& TextOf(const Utf8Texts& texts, analysis::PlanetText text) {
  return texts[static_cast<std::size_t>(text)];
}

}  // namespace keldran::writers::rows
