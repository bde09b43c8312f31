/*
 * Checks the rows for defences, structures, money and supplies at the head of a planet's block.
 * Most tests run a planet through the complete entry and pick out one line by its beginning. The
 * last one calls the row writer directly, because it replaces the computed supplies in between,
 * and compares all the rows.
 */
#include <gtest/gtest.h>

#include <string>

#include "analysis/structures.h"
#include "rules/cp850.h"
#include "writers/text/block_fixture.h"
#include "writers/text/rows.h"

namespace keldran::writers::text {
namespace {
using analysis::ReportPass;
using rules::operator""_cp850;
using testing::BlockFixture;
using testing::LineStartingWith;

TEST(TextStructureRowsTest, DefenceLineShowsTheFighterFigureTwice) {
  struct Case {
    int16_t defenses;
    std::string_view figures;
  };
  // The figures agree with the square root of the defences rounded to the nearest whole number: 30
  // gives 5.48 and prints 5, 1000 gives 31.62 and prints 32. A negative count shows 0 instead of
  // failing.
  const Case cases[] = {
      {0, "       0           0   0"},   {2, "       0           1   1"},
      {12, "       0           3   3"},  {30, "       0           5   5"},
      {100, "       0          10  10"}, {1000, "       0          32  32"},
      {-4, "       0           0   0"},
  };
  for (const Case& c : cases) {
    BlockFixture fixture;
    record::PlanetRecord planet = BlockFixture::OwnPlanet();
    planet.Defenses = c.defenses;
    std::string block = fixture.Analyse(planet, ReportPass::RoutePass);
    EXPECT_EQ(LineStartingWith(block, "Nº Lásers"_cp850),
              std::string("Nº Lásers, tipo, nº cazas, nº bahías ..........:"_cp850) +
                  std::string(c.figures))
        << c.defenses;
  }
}

TEST(TextStructureRowsTest, StructureMoneyAndSupplyLines) {
  BlockFixture fixture;
  record::PlanetRecord planet = BlockFixture::OwnPlanet();
  // From 300 clans the limits are 200 plus the root of 100, or 210 mines, 100 plus the root of
  // 200, or 114 factories, and 50 plus the root of 250, or 66 defences.
  planet.ColonistClans = 300;
  planet.Mines = 150;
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

TEST(TextStructureRowsTest, SuppliesTooWideForTheirFieldAreMarked) {
  BlockFixture fixture;
  record::PlanetRecord planet = BlockFixture::OwnPlanet();
  // A figure too wide for its field is printed whole behind a percent sign, which pushes the rest
  // of the row to the right. The same 250,000 fits the wider field of the supplies row below and
  // stays unmarked there.
  planet.Supplies = 250000;
  planet.Megacredits = 1234567;
  std::string block = fixture.Analyse(planet, ReportPass::RoutePass);
  EXPECT_EQ(LineStartingWith(block, "MCs y Supplies"),
            "MCs y Supplies en el planeta ..................: %1,234,567  %250,000");
  EXPECT_EQ(LineStartingWith(block, "Supplies en el siguiente"),
            "Supplies en el siguiente turno, nuevas.........: 250,000       0");
}

// The Bovinoids' supplies are new, but next turn's stock leaves them out.
TEST(TextStructureRowsTest, BovinoidSuppliesCountOnlyAsNew) {
  BlockFixture fixture;
  record::PlanetRecord planet = BlockFixture::OwnPlanet();
  planet.BaseFlag = 1;
  planet.Owner = testing::kOtherRace;
  planet.Factories = 100;
  planet.Supplies = 678;
  analysis::PlanetAnalysis block = analysis::AnalyseBlock(planet, fixture.Context().Analysis());
  // This stands in for 5 supplies from the Bovinoids. New supplies become 100 from the factories
  // plus 5, or 105, while next turn's stock stays at 678 plus 100, or 778.
  block.Supplies = analysis::ComputeSupplies(planet, 5);
  WriteStructureRows(block, fixture.game, fixture.report);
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
}  // namespace keldran::writers::text
