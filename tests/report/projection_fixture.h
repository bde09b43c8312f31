// A planet, settings and a report in memory for the block's projections.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "gamedata/game_data.h"
#include "gamedata/planet_record.h"
#include "platform/console.h"
#include "platform/text_output.h"
#include "report/analyse_planet.h"
#include "rules/settings.h"

namespace keldran::report {

struct ProjectionFixture {
  gamedata::GameData game;
  rules::Settings settings;  // the plain defaults: RatioImp 100, CAR 100, NueCol 200
  platform::MemoryOutput report;
  platform::MemoryConsole console;

  ReportContext Context(int16_t playerRace = 1) {
    return {game, settings, playerRace, report, console};
  }
};

// A planet at the given temperature with nothing on it.
inline gamedata::PlanetRecord PlanetAt(int16_t temperature) {
  gamedata::PlanetRecord planet;
  planet.Owner = 1;
  planet.PlanetId = 1;
  planet.TemperatureCode = static_cast<int16_t>(100 - temperature);
  return planet;
}

// The report bytes of these lines, each closed by CR LF.
inline std::string ReportLines(std::initializer_list<std::string_view> lines) {
  std::string bytes;
  for (std::string_view line : lines) bytes.append(line).append("\r\n");
  return bytes;
}

}  // namespace keldran::report
