// Mining: what the mines bring up next turn, the stocks of each mineral and
// the turns at which the ground runs dry (rows 18 and 19 of the block).
#pragma once

#include <array>
#include <cstdint>

#include "gamedata/planet_record.h"
#include "report/analyse_planet.h"
#include "rules/settings.h"

namespace keldran::report {

// The minerals in the order the report lists them.
enum class Mineral { Neutronium, Duranium, Tritanium, Molybdenum };
inline constexpr std::array<Mineral, 4> kReportMinerals = {Mineral::Neutronium, Mineral::Duranium,
                                                           Mineral::Tritanium, Mineral::Molybdenum};

struct MineralStock {
  int32_t Surface = 0;
  int32_t Ground = 0;
  int16_t Density = 0;  // per cent
};
MineralStock StockOf(const gamedata::PlanetRecord& planet, Mineral mineral);

struct MineralMining {
  float MiningRate = 0;           // per cent of the density a mine brings up
  int32_t MineralExtraction = 0;  // next turn, at most the ground stock
};
// Indexed by Mineral.
using MiningTable = std::array<MineralMining, 4>;

// Mining rates and next turn's extraction of the four minerals; Reptilian
// natives double the rates while they live on the planet.
MiningTable ComputeMining(const gamedata::PlanetRecord& planet, const rules::Settings& settings);

// The turn at which the ground stock runs out at extraction a turn: 0 unless
// extraction exceeds threshold (1 for the planet's mines, 0 for MaxMin mines).
int32_t DepletionTurn(int32_t ground, int32_t extraction, int32_t threshold, int16_t turnNumber);

// Row 18: an empty line and the four mineral lines.
void WriteMineralLines(const gamedata::PlanetRecord& planet, const MiningTable& mining,
                       platform::TextOutput& report);
// Row 19: an empty line, the heading and the four depletion lines.
void WriteDepletionLines(const gamedata::PlanetRecord& planet, const MiningTable& mining,
                         const ReportContext& context);

}  // namespace keldran::report
