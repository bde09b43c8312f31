#include "analysis/minerals.h"

#include <gtest/gtest.h>

#include "rules/tables.h"

namespace keldran::analysis {
namespace {

TEST(MineralsTest, ExtractionRoundsHalvesToEvenAndStopsAtTheGround) {
  struct Case {
    int16_t mines, density, ratioMin;
    int32_t ground;
    int16_t nativeRace;
    int32_t nativeClans;
    int32_t extraction;
  };
  const Case cases[] = {
      {1, 50, 100, 1000, 0, 0, 0},      // 0.5
      {2, 50, 100, 1000, 0, 0, 1},      // exactly 1
      {3, 50, 100, 1000, 0, 0, 2},      // 1.5
      {100, 5, 70, 1000, 0, 0, 4},      // 3.5
      {300, 5, 70, 1000, 0, 0, 10},     // 10.5
      {500, 1, 70, 1000, 0, 0, 3},      // rate 0.7 held as the single 0.69999999
      {100, 50, 100, 30, 0, 0, 30},     // the ground runs short
      {100, 50, 0, 1000, 0, 0, 0},      // RatioMin 0
      {100, 0, 100, 1000, 0, 0, 0},     // density 0
      {10, 100, 400, 1000, 0, 0, 40},   // density x RatioMin 40,000 does not wrap
      {100, 50, 100, 1000, 3, 1, 100},  // Reptilians double
      {100, 50, 100, 1000, 2, 10, 50},  // other natives do not
  };
  for (const Case& c : cases) {
    record::PlanetRecord planet;
    planet.Mines = c.mines;
    planet.DensityNeutronium = c.density;
    planet.GroundNeutronium = c.ground;
    planet.NativeRace = c.nativeRace;
    planet.NativeClans = c.nativeClans;
    rules::Settings settings;
    settings.RatioMin = c.ratioMin;
    MiningTable mining = ComputeMining(planet, settings, 25);
    EXPECT_EQ(mining[static_cast<std::size_t>(Mineral::Neutronium)].MineralExtraction, c.extraction)
        << c.mines << " mines, density " << c.density << ", RatioMin " << c.ratioMin;
  }
}

// One mineral brought up at exactly 1 a turn: the planet's mines count it as
// none, the MaxMin mines still get their turn.
TEST(MineralsTest, DepletionThresholdsInOneBlock) {
  record::PlanetRecord planet;
  planet.Mines = 2;
  planet.DensityNeutronium = 50;
  planet.GroundNeutronium = 1000;
  rules::Settings settings;
  settings.RatioMin = 100;
  settings.MaxMin = 999;
  const MiningTable mining = ComputeMining(planet, settings, 25);
  const MineralMining& neutronium = MiningOf(mining, Mineral::Neutronium);
  EXPECT_EQ(neutronium.MineralExtraction, 1);
  EXPECT_EQ(neutronium.DepletionTurn, 0);
  EXPECT_EQ(neutronium.MaxMinesExtraction, 500);  // 499.5 to even
  EXPECT_EQ(neutronium.MaxMinesDepletionTurn, 27);
}

TEST(MineralsTest, DepletionTurns) {
  struct Case {
    int32_t ground, extraction, threshold;
    int16_t turnNumber;
    int32_t turn;
  };
  const Case cases[] = {
      {1000, 50, 1, 25, 45},  {1000, 500, 0, 25, 27},  // 27 from 999 mines at rate 50
      {1000, 1, 1, 25, 0},     // one a turn counts as none for the planet's mines
      {1000, 1, 0, 25, 1025},  // but not for MaxMin mines
      {0, 0, 1, 25, 0},       {0, 500, 0, 25, 25},
      {30, 30, 1, 25, 26},    {150, 100, 1, 25, 26},  // 26.5 to even
      {150, 100, 1, 26, 28},                          // 27.5 to even
      {1000, 0, 0, 25, 0},    {1000, -3, 0, 25, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DepletionTurn(c.ground, c.extraction, c.threshold, c.turnNumber), c.turn)
        << c.ground << " at " << c.extraction << " from turn " << c.turnNumber;
}

}  // namespace
}  // namespace keldran::analysis
