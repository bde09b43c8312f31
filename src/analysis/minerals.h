// Mining: what the mines bring up next turn and the turns at which the
// ground runs dry.
#pragma once

#include <array>
#include <cstdint>

#include "record/planet_record.h"
#include "rules/settings.h"

namespace keldran::analysis {

// The minerals in the order the report lists them.
enum class Mineral { Neutronium, Duranium, Tritanium, Molybdenum };
inline constexpr std::array<Mineral, 4> kReportMinerals = {Mineral::Neutronium, Mineral::Duranium,
                                                           Mineral::Tritanium, Mineral::Molybdenum};

struct MineralStock {
  int32_t Surface = 0;
  int32_t Ground = 0;
  int16_t Density = 0;  // per cent
};
MineralStock StockOf(const record::PlanetRecord& planet, Mineral mineral);

struct MineralMining {
  MineralStock Stock;
  float MiningRate = 0;               // per cent of the density a mine brings up
  int32_t MineralExtraction = 0;      // next turn, at most the ground stock
  int32_t DepletionTurn = 0;          // at MineralExtraction a turn; 0: none
  int32_t MaxMinesExtraction = 0;     // MaxMin mines, not limited by the ground
  int32_t MaxMinesDepletionTurn = 0;  // at MaxMinesExtraction a turn; 0: none
};
// Indexed by Mineral.
using MiningTable = std::array<MineralMining, 4>;

inline const MineralMining& MiningOf(const MiningTable& mining, Mineral mineral) {
  return mining[static_cast<std::size_t>(mineral)];
}

// Mining rates, next turn's extraction and the depletion turns of the four
// minerals; Reptilian natives double the rates while they live on the planet.
MiningTable ComputeMining(const record::PlanetRecord& planet, const rules::Settings& settings,
                          int16_t turnNumber);

// The turn at which the ground stock runs out at extraction a turn: 0 unless
// extraction exceeds threshold (1 for the planet's mines, 0 for MaxMin mines).
int32_t DepletionTurn(int32_t ground, int32_t extraction, int32_t threshold, int16_t turnNumber);

}  // namespace keldran::analysis
