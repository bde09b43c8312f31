/*
 * Checks the limits on mines, factories and defences that follow from the colonist clans, and the
 * block's lines on defence, structures, money and supplies. The limits are tested as numbers,
 * including overflow and negative counts. Most line tests change a few fields of an own planet,
 * run the whole analysis and pick out one line by its beginning; the last calls
 * WriteStructureLines directly to pass in a Bovinoid figure of its own.
 */
#include "report/structures.h"

#include <gtest/gtest.h>

#include <string>

#include "report/block_fixture.h"
#include "rules/cp850.h"

namespace keldran::report {
namespace {
using rules::operator""_cp850;
using testing::BlockFixture;
using testing::LineStartingWith;

TEST(StructuresTest, LimitsGrowWithTheRootOfTheClansAboveTheThreshold) {
  struct Case {
    int32_t clans;
    int16_t mines, factories, defenses;
  };
  // Up to the threshold (200 for mines, 100 for factories, 50 for defences) the limit is the clan
  // count itself; above it, the threshold plus the rounded root of the excess. With 300 clans that
  // gives 200 + 10, 100 + 14 and 50 + 16. The 70,000 row shows that large counts are not cut to 16
  // bits before the root.
  const Case cases[] = {
      {0, 0, 0, 0},
      {49, 49, 49, 49},
      {50, 50, 50, 50},
      {51, 51, 51, 51},
      {99, 99, 99, 57},  // 50 + 7
      {199, 199, 110, 62},
      {200, 200, 110, 62},
      {201, 201, 110, 62},
      {300, 210, 114, 66},  // roots 10, 14.14 and 15.81
      {100000, 516, 416, 366},
      {-5, -5, -5, -5},  // a corrupt negative count is kept
      {70000, 464, 364, 314},
      {2000000000, 32767, 32767, 32767},  // saturates
  };
  for (const Case& c : cases) {
    StructureLimits limits = ComputeStructureLimits([&] {
      gamedata::PlanetRecord planet;
      planet.ColonistClans = c.clans;
      return planet;
    }());
    EXPECT_EQ(limits.MaxMines, c.mines) << c.clans;
    EXPECT_EQ(limits.MaxFactories, c.factories) << c.clans;
    EXPECT_EQ(limits.MaxDefenses, c.defenses) << c.clans;
  }
}

TEST(StructuresTest, ClanCountsBelowTheThresholdWrapTo16Bits) {
  // At or below the threshold the count is returned without a root, cut to 16 bits; the saturation
  // seen for huge positive counts does not apply here.
  EXPECT_EQ(StructureLimit(-70000, 200), -4464);  // -70000 + 65536
}

TEST(StructuresTest, DefenceLineShowsTheFighterFigureTwice) {
  struct Case {
    int16_t defenses;
    std::string_view figures;
  };
  // The figure is the root of the defences, rounded to the nearest whole number: 12 gives 3.46, so
  // 3, and 1,000 gives 31.6, so 32. A negative count gives 0 instead of a root.
  const Case cases[] = {
      {0, "       0           0   0"},   {2, "       0           1   1"},
      {12, "       0           3   3"},  {30, "       0           5   5"},
      {100, "       0          10  10"}, {1000, "       0          32  32"},
      {-4, "       0           0   0"},
  };
  for (const Case& c : cases) {
    BlockFixture fixture;
    gamedata::PlanetRecord planet = BlockFixture::OwnPlanet();
    planet.Defenses = c.defenses;
    std::string block = fixture.Analyse(planet, ReportPass::RoutePass);
    EXPECT_EQ(LineStartingWith(block, "Nº Lásers"_cp850),
              std::string("Nº Lásers, tipo, nº cazas, nº bahías ..........:"_cp850) +
                  std::string(c.figures))
        << c.defenses;
  }
}

TEST(StructuresTest, StructureMoneyAndSupplyLines) {
  BlockFixture fixture;
  gamedata::PlanetRecord planet = BlockFixture::OwnPlanet();
  planet.ColonistClans = 300;
  planet.Mines = 150;
  // Each factory makes one supply, so 100 are new and next turn's stock is 678 + 100 = 778.
  planet.Factories = 100;
  planet.Defenses = 7;
  planet.Megacredits = 12345;
  planet.Supplies = 678;
  std::string block = fixture.Analyse(planet, ReportPass::RoutePass);
  EXPECT_EQ(LineStartingWith(block, "Minas"),
            "Minas, Factorías y Defensas ...................: 150/210 100/114   7/ 66"_cp850);
  EXPECT_EQ(LineStartingWith(block, "MCs y Supplies"),
            "MCs y Supplies en el planeta ..................:  12,345     678");
  EXPECT_EQ(LineStartingWith(block, "Supplies en el siguiente"),
            "Supplies en el siguiente turno, nuevas.........:     778     100");
}

TEST(StructuresTest, SuppliesTooWideForTheirFieldAreMarked) {
  BlockFixture fixture;
  gamedata::PlanetRecord planet = BlockFixture::OwnPlanet();
  // A number too wide for its column is printed in full behind a % sign. The 250,000 overflows the
  // narrower second column of the stock line, but just fits the first column of the line below,
  // where it has no mark.
  planet.Supplies = 250000;
  planet.Megacredits = 1234567;
  std::string block = fixture.Analyse(planet, ReportPass::RoutePass);
  EXPECT_EQ(LineStartingWith(block, "MCs y Supplies"),
            "MCs y Supplies en el planeta ..................: %1,234,567  %250,000");
  EXPECT_EQ(LineStartingWith(block, "Supplies en el siguiente"),
            "Supplies en el siguiente turno, nuevas.........: 250,000       0");
}

// The Bovinoids' supplies are new, but next turn's stock leaves them out.
TEST(StructuresTest, BovinoidSuppliesCountOnlyAsNew) {
  BlockFixture fixture;
  gamedata::PlanetRecord planet = BlockFixture::OwnPlanet();
  planet.BaseFlag = 1;
  // An owner other than the player brings in the owner line, as the base flag brings in the
  // starbase line.
  planet.Owner = testing::kOtherRace;
  planet.Factories = 100;
  planet.Supplies = 678;
  ReportContext context{fixture.game, fixture.settings, testing::kPlayerRace, fixture.report,
                        fixture.console};
  // The 5 stands for the Bovinoid supplies: the new supplies are 100 + 5 = 105, while the stock is
  // 678 + 100 = 778. The factories deliver in full although their limit is 0 without colonists.
  WriteStructureLines(planet, ComputeStructureLimits(planet), 5, context);
  EXPECT_EQ(fixture.report.Bytes(),
            testing::JoinLines({
                "Starbase en el Planeta",
                "",
                "Propietario ...................................: The Bird Men of the Planets   ",
                "",
                "Nº Lásers, tipo, nº cazas, nº bahías ..........:       0           0   0"_cp850,
                "",
                "Minas, Factorías y Defensas ...................:   0/  0 100/  0   0/  0"_cp850,
                "MCs y Supplies en el planeta ..................:       0     678",
                "Supplies en el siguiente turno, nuevas.........:     778     105",
                "",
            }));
}

}  // namespace
}  // namespace keldran::report
