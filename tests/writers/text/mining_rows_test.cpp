/*
 * Checks the mineral rows of a planet's block: what lies on the surface and in the ground, what is
 * mined next turn, and the turn when each mineral runs out. MiningPlanet supplies four minerals in
 * different states, the fixture writes the whole block, and MiningRows cuts off what stands before
 * the minerals. One test compares the entire block without its projection rows, the others what
 * Reptilian natives change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/minerals.h"
#include "rules/cp850.h"
#include "rules/tables.h"
#include "writers/text/block_fixture.h"

namespace keldran::writers::text {
namespace {
using analysis::ReportPass;
using rules::operator""_cp850;
using testing::BlockFixture;
using testing::JoinLines;

// 100 mines over four minerals that each show another side of mining: a
// plain one, a thin one, one whose ground runs short of the mines' capacity
// and one with nothing left in the ground.
record::PlanetRecord MiningPlanet() {
  record::PlanetRecord planet = BlockFixture::OwnPlanet();
  // The mines work on each mineral at the rate of its density: 100 mines at 50 per cent bring up
  // 50 of the neutronium a turn.
  planet.Mines = 100;
  planet.SurfaceNeutronium = 1234;
  planet.GroundNeutronium = 1000;
  planet.DensityNeutronium = 50;
  planet.SurfaceDuranium = 100;
  planet.GroundDuranium = 5678;
  planet.DensityDuranium = 30;
  planet.SurfaceTritanium = 0;
  // At 70 per cent the mines could take 70, but the ground holds 30, so the row shows 30 for the
  // next turn.
  planet.GroundTritanium = 30;
  planet.DensityTritanium = 70;
  planet.SurfaceMolybdenum = 7;
  // With nothing in the ground the present mines take 0 a turn, and the depletion line shows 0
  // instead of a turn.
  planet.GroundMolybdenum = 0;
  planet.DensityMolybdenum = 20;
  return planet;
}

// Rows 18 and 19 of a block: from the first mineral line to the end.
std::string MiningRows(const std::string& block) {
  std::size_t first = block.find("Neutronium sup.");
  // A block without mineral rows comes back whole, so a failed comparison shows what was written
  // instead.
  return first == std::string::npos ? block : block.substr(first);
}

TEST(TextMiningRowsTest, MineralAndDepletionLinesInTheirBlock) {
  BlockFixture fixture;
  std::string block = fixture.Analyse(MiningPlanet(), ReportPass::RoutePass);
  // Depletion turns count from turn 25. Neutronium lasts 1,000 / 50 = 20 turns, hence 45; with 999
  // mines about 500 a turn last 2, hence 27. Duranium lasts 5,678 / 30, about 189 turns, hence
  // 214. Both sides are joined into one text, so a failure shows the lines that differ.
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

TEST(TextMiningRowsTest, ReptilianNativesDoubleEveryRate) {
  BlockFixture fixture;
  record::PlanetRecord planet = MiningPlanet();
  planet.NativeRace = rules::native_race::kReptilian;
  // The clans matter as much as the race: natives with no clans leave the rates as they are.
  planet.NativeClans = 10;
  planet.NativeGovernment = 5;
  // Neutronium goes from 50 to 100 a turn and lasts 10 turns, until 35; duranium at 60 lasts about
  // 95, until 120. The density column keeps its plain value. Tritanium stays at 30 a turn because
  // the ground already sets that limit, and molybdenum has nothing to double.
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

TEST(TextMiningRowsTest, ReptilianRaceWithoutClansDoesNotDouble) {
  BlockFixture plain;
  BlockFixture reptilian;
  record::PlanetRecord planet = MiningPlanet();
  planet.NativeRace = rules::native_race::kReptilian;
  planet.NativeClans = 0;
  // The expected rows come from the same planet without the native race, so this test holds no
  // figures of its own and follows changes to MiningPlanet.
  EXPECT_EQ(MiningRows(reptilian.Analyse(planet, ReportPass::RoutePass)),
            MiningRows(plain.Analyse(MiningPlanet(), ReportPass::RoutePass)));
}

}  // namespace
}  // namespace keldran::writers::text
