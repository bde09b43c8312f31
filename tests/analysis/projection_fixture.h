// A planet, settings and a report in memory for the block's projections.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "analysis/planet_analysis.h"
#include "gamedata/game_data.h"
#include "platform/console.h"
#include "platform/text_output.h"
#include "record/planet_record.h"
#include "rules/settings.h"

namespace keldran::analysis {

struct ProjectionFixture {
  gamedata::GameData game;
  rules::Settings settings;  // the plain defaults: RatioImp 100, CAR 100, NueCol 200
  platform::MemoryOutput report;
  platform::MemoryConsole console;

  AnalysisContext Context(int16_t playerRace = 1) const {
    return {settings, playerRace, game.TurnNumber};
  }
  PlanetAnalysis Block(const record::PlanetRecord& planet, int16_t playerRace = 1) const {
    return AnalyseBlock(planet, Context(playerRace));
  }
};

// A planet at the given temperature with nothing on it.
inline record::PlanetRecord PlanetAt(int16_t temperature) {
  record::PlanetRecord planet;
  planet.Owner = 1;
  planet.PlanetId = 1;
  planet.TemperatureCode = static_cast<int16_t>(100 - temperature);
  return planet;
}

// A temperate planet (50 degrees, room for 10,000,000 colonists).
inline record::PlanetRecord Colony(int32_t clans, int16_t tax, int16_t happiness) {
  record::PlanetRecord planet = PlanetAt(50);
  planet.ColonistClans = clans;
  planet.ColonistTax = tax;
  planet.ColonistHappiness = happiness;
  return planet;
}

// A temperate planet (50 degrees) with happy, untaxed colonists and natives.
inline record::PlanetRecord NativePlanet(int32_t colonistClans, int32_t nativeClans, int16_t race,
                                         int16_t government) {
  record::PlanetRecord planet = PlanetAt(50);
  planet.ColonistClans = colonistClans;
  planet.ColonistHappiness = 100;
  planet.NativeClans = nativeClans;
  planet.NativeRace = race;
  planet.NativeGovernment = government;
  planet.NativeHappiness = 100;
  return planet;
}

// The report bytes of these lines, each closed by CR LF.
inline std::string ReportLines(std::initializer_list<std::string_view> lines) {
  std::string bytes;
  for (std::string_view line : lines) bytes.append(line).append("\r\n");
  return bytes;
}

}  // namespace keldran::analysis
