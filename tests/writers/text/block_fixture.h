// A small game for the planet analysis tests: the player's race, a turn, a
// few names, and the report and console the analysis writes to.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/game_data.h"
#include "platform/console.h"
#include "platform/text_output.h"
#include "rules/settings.h"
#include "writers/text/report.h"

namespace keldran::writers::text::testing {

using analysis::ReportPass;

inline constexpr int16_t kPlayerRace = 4;
inline constexpr int16_t kOtherRace = 3;
inline constexpr int16_t kTurnNumber = 25;

class BlockFixture {
 public:
  BlockFixture();

  // What one call of WritePlanetEntry writes to the report.
  std::string Analyse(const record::PlanetRecord& planet, ReportPass pass);
  TextReportContext Context() { return {game, settings, kPlayerRace, report, console}; }
  // A planet of the player with the plain values the expected blocks show:
  // planet 12 "Alpha Centauri" at 70°, no structures, no minerals.
  static record::PlanetRecord OwnPlanet();

  gamedata::GameData game;
  rules::Settings settings;
  platform::MemoryOutput report;
  platform::MemoryConsole console;
};

// The lines of a text, each of which must end with CR LF.
std::vector<std::string> SplitLines(std::string_view bytes);
// The lines joined, each followed by CR LF.
std::string JoinLines(std::initializer_list<std::string_view> lines);
std::string JoinLines(const std::vector<std::string>& lines);

// The block without its colonist and native rows (10 to 16), which another
// part of the analysis writes between the supplies and the starbase turn.
std::vector<std::string> WithoutProjectionRows(std::string_view block);

// The first line that starts with prefix, or "(none)".
std::string LineStartingWith(std::string_view block, std::string_view prefix);

}  // namespace keldran::writers::text::testing
