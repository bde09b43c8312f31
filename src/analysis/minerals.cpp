/*
 * Works out, for each mineral, how much comes up next turn and when the ground runs out.
 * ComputeMining runs MineOne over the four minerals, which takes the stock from StockOf, derives a
 * rate, then an extraction, then a depletion turn. The last two steps run twice, for the planet's
 * own mines and for MaxMin mines, and only the first extraction is capped by the ground.
 */
#include "analysis/minerals.h"

#include "rules/numeric.h"
#include "rules/tables.h"

namespace keldran::analysis {
namespace {
using rules::Extended;

// What mines at this rate bring up in a turn, halves to even.
int32_t Extraction(int16_t mines, float miningRate) {
  // 5 mines at a rate of 50 give 2.5, which rounds to 2.
  return rules::RoundToInt32(static_cast<Extended>(mines) * miningRate / 100);
}

float MiningRate(int16_t density, int16_t ratioMin, bool reptilian) {
  int32_t product = int32_t{density} * ratioMin;  // exact in 32 bits
  // Density 40 with RatioMin 70 gives 28, or 56 with Reptilian natives.
  float rate = rules::StoreSingle(static_cast<Extended>(product) / 100);
  return reptilian ? rules::StoreSingle(static_cast<Extended>(rate) * 2) : rate;
}

bool HasReptilianNatives(const record::PlanetRecord& planet) {
  return planet.NativeRace == rules::native_race::kReptilian && planet.NativeClans > 0;
}

MineralMining MineOne(const record::PlanetRecord& planet, Mineral mineral,
                      const rules::Settings& settings, int16_t turnNumber) {
  MineralMining entry;
  entry.Stock = StockOf(planet, mineral);
  const int32_t ground = entry.Stock.Ground;
  entry.MiningRate =
      MiningRate(entry.Stock.Density, settings.RatioMin, HasReptilianNatives(planet));
  entry.MineralExtraction = Extraction(planet.Mines, entry.MiningRate);
  // The cap must precede DepletionTurn: with 12 in the ground, an extraction of 15 becomes 12, so
  // the stock lasts one turn.
  if (ground < entry.MineralExtraction) entry.MineralExtraction = ground;
  entry.DepletionTurn = DepletionTurn(ground, entry.MineralExtraction, 1, turnNumber);
  entry.MaxMinesExtraction = Extraction(settings.MaxMin, entry.MiningRate);
  entry.MaxMinesDepletionTurn = DepletionTurn(ground, entry.MaxMinesExtraction, 0, turnNumber);
  return entry;
}

}  // namespace

MineralStock StockOf(const record::PlanetRecord& planet, Mineral mineral) {
  switch (mineral) {
    case Mineral::Neutronium:
      return {planet.SurfaceNeutronium, planet.GroundNeutronium, planet.DensityNeutronium};
    case Mineral::Duranium:
      return {planet.SurfaceDuranium, planet.GroundDuranium, planet.DensityDuranium};
    case Mineral::Tritanium:
      return {planet.SurfaceTritanium, planet.GroundTritanium, planet.DensityTritanium};
    case Mineral::Molybdenum:
      return {planet.SurfaceMolybdenum, planet.GroundMolybdenum, planet.DensityMolybdenum};
  }
  return {};
}

MiningTable ComputeMining(const record::PlanetRecord& planet, const rules::Settings& settings,
                          int16_t turnNumber) {
  MiningTable mining;
  for (Mineral mineral : kReportMinerals)
    mining[static_cast<std::size_t>(mineral)] = MineOne(planet, mineral, settings, turnNumber);
  return mining;
}

int32_t DepletionTurn(int32_t ground, int32_t extraction, int32_t threshold, int16_t turnNumber) {
  // With the thresholds MineOne passes, this also keeps a zero extraction out of the division.
  if (extraction <= threshold) return 0;
  // The turn is added before rounding: a stock of 250 at 100 a turn gives 10 from turn 8 (10.5)
  // but 12 from turn 9 (11.5).
  return rules::RoundToInt32(static_cast<Extended>(ground) / extraction + turnNumber);
}

}  // namespace keldran::analysis
