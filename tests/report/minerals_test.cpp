/*
 * Checks how a planet's mines, mineral densities and native race become an extraction per turn and
 * the turn in which each mineral runs out. Three tests send a whole planet record through
 * BlockFixture::Analyse and compare the printed rows, which covers computation and layout
 * together. The last two call ComputeMining and DepletionTurn directly, with tables of edge cases
 * that would be hard to tell apart in the printed block.
 */
#include "report/minerals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/block_fixture.h"
#include "rules/cp850.h"
#include "rules/tables.h"

namespace keldran::report {
namespace {
using rules::operator""_cp850;
using testing::BlockFixture;
using testing::JoinLines;

// 100 mines over four minerals that each show another side of mining: a
// plain one, a thin one, one whose ground runs short of the mines' capacity
// and one with nothing left in the ground.
gamedata::PlanetRecord MiningPlanet() {
  gamedata::PlanetRecord planet = BlockFixture::OwnPlanet();
  planet.Mines = 100;
  planet.SurfaceNeutronium = 1234;
  planet.GroundNeutronium = 1000;
  // One mine brings up density per cent of a unit a turn, so with 100 mines the density reads
  // directly as the rate: 50 units here.
  planet.DensityNeutronium = 50;
  planet.SurfaceDuranium = 100;
  planet.GroundDuranium = 5678;
  planet.DensityDuranium = 30;
  planet.SurfaceTritanium = 0;
  // At density 70 the mines could bring up 70 units, but only 30 are there, so the row must show
  // 30.
  planet.GroundTritanium = 30;
  planet.DensityTritanium = 70;
  planet.SurfaceMolybdenum = 7;
  planet.GroundMolybdenum = 0;
  planet.DensityMolybdenum = 20;
  return planet;
}

// Rows 18 and 19 of a block: from the first mineral line to the end.
std::string MiningRows(const std::string& block) {
  std::size_t first = block.find("Neutronium sup.");
  // Without the heading the whole block comes back, so a failed comparison prints it; substr with
  // npos would throw instead.
  return first == std::string::npos ? block : block.substr(first);
}

TEST(MineralsTest, MineralAndDepletionLinesInTheirBlock) {
  BlockFixture fixture;
  std::string block = fixture.Analyse(MiningPlanet(), ReportPass::RoutePass);
  // The depletion turn is turn 25 plus ground over extraction, rounded: 25 + 1,000/50 = 45 for
  // neutronium, 25 + 5,678/30 = 214.3 for duranium. The second column does not cap the rate of 999
  // mines at the ground: tritanium gives 25 + 30/699, printed as 25, where a capped rate would
  // give 26. The limit of 0 beside the 100 mines does not hold the mining back.
  EXPECT_EQ(JoinLines(testing::WithoutProjectionRows(block)),
            JoinLines({
                "Planeta :  12 Alpha Centauri        70°  FC abc"_cp850,
                "",
                "Nº Lásers, tipo, nº cazas, nº bahías ..........:       0           0   0"_cp850,
                "",
                "Minas, Factorías y Defensas ...................: 100/  0   0/  0   0/  0"_cp850,
                "MCs y Supplies en el planeta ..................:       0       0",
                "Supplies en el siguiente turno, nuevas.........:       0       0",
                "",
                "",
                "Turno para Starbase, actual, nº turnos ........: No hay mineral suficiente."_cp850,
                "",
                "Neutronium sup., plan., % con., s. turno ......:   1,234   1,000     50     50",
                "Duranium   sup., plan., % con., s. turno ......:     100   5,678     30     30",
                "Tritanium  sup., plan., % con., s. turno ......:       0      30     70     30",
                "Molybdenum sup., plan., % con., s. turno ......:       7       0     20      0",
                "",
                "Turno en el que se agotará el mineral con 100 y 999 minas"_cp850,
                "Neutronium, ...................................:      45      27",
                "Duranium, .....................................:     214      44",
                "Tritanium .....................................:      26      25",
                "Molybdenum ....................................:       0      25",
                std::string(80, '-'),
            }));
}

TEST(MineralsTest, ReptilianNativesDoubleEveryRate) {
  BlockFixture fixture;
  gamedata::PlanetRecord planet = MiningPlanet();
  planet.NativeRace = rules::native_race::kReptilian;
  planet.NativeClans = 10;
  planet.NativeGovernment = 5;
  // The doubling comes before the cap at the ground, so neutronium goes from 50 to 100 while
  // tritanium stays at 30. Both depletion columns use the doubled rate: duranium gives 25 +
  // 5,678/60 = 119.6, printed as 120.
  EXPECT_EQ(MiningRows(fixture.Analyse(planet, ReportPass::RoutePass)),
            JoinLines({
                "Neutronium sup., plan., % con., s. turno ......:   1,234   1,000     50    100",
                "Duranium   sup., plan., % con., s. turno ......:     100   5,678     30     60",
                "Tritanium  sup., plan., % con., s. turno ......:       0      30     70     30",
                "Molybdenum sup., plan., % con., s. turno ......:       7       0     20      0",
                "",
                "Turno en el que se agotará el mineral con 100 y 999 minas"_cp850,
                "Neutronium, ...................................:      35      26",
                "Duranium, .....................................:     120      34",
                "Tritanium .....................................:      26      25",
                "Molybdenum ....................................:       0      25",
                std::string(80, '-'),
            }));
}

TEST(MineralsTest, ReptilianRaceWithoutClansDoesNotDouble) {
  BlockFixture plain;
  BlockFixture reptilian;
  gamedata::PlanetRecord planet = MiningPlanet();
  planet.NativeRace = rules::native_race::kReptilian;
  // Doubling needs the race code and at least one clan; with no clans the rows must equal those of
  // the unchanged MiningPlanet.
  planet.NativeClans = 0;
  EXPECT_EQ(MiningRows(reptilian.Analyse(planet, ReportPass::RoutePass)),
            MiningRows(plain.Analyse(MiningPlanet(), ReportPass::RoutePass)));
}

TEST(MineralsTest, ExtractionRoundsHalvesToEvenAndStopsAtTheGround) {
  struct Case {
    int16_t mines, density, ratioMin;
    int32_t ground;
    int16_t nativeRace;
    int32_t nativeClans;
    int32_t extraction;
  };
  // The extraction is mines x density x RatioMin / 10,000, rounded and then capped at the ground.
  // 300 mines at density 5 and RatioMin 70 give 10.5, which goes to the even 10; rounding halves
  // up would give 11.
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
    gamedata::PlanetRecord planet;
    planet.Mines = c.mines;
    planet.DensityNeutronium = c.density;
    planet.GroundNeutronium = c.ground;
    planet.NativeRace = c.nativeRace;
    planet.NativeClans = c.nativeClans;
    rules::Settings settings;
    settings.RatioMin = c.ratioMin;
    MiningTable mining = ComputeMining(planet, settings);
    EXPECT_EQ(mining[static_cast<std::size_t>(Mineral::Neutronium)].MineralExtraction, c.extraction)
        << c.mines << " mines, density " << c.density << ", RatioMin " << c.ratioMin;
  }
}

TEST(MineralsTest, DepletionTurns) {
  struct Case {
    int32_t ground, extraction, threshold;
    int16_t turnNumber;
    int32_t turn;
  };
  // The sum is rounded, not the quotient: 25 + 150/100 = 26.5 goes to 26, while rounding 1.5 first
  // would end at 27. An extraction that does not exceed the threshold gives 0, which also covers
  // zero and negative rates.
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
}  // namespace keldran::report
