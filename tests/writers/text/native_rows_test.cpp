/*
 * Checks the rows about a planet's natives in the text report by comparing the whole text, blank
 * lines included, with the expected lines. A helper projects one planet through the fixture, has
 * the rows written into the fixture's report and hands back those bytes. The planets differ in
 * colonists, native race and settings, and these decide which optional rows follow the four that
 * are always expected: tax search, assimilation, Bovinoid supplies and Amorphous losses.
 */
#include <gtest/gtest.h>

#include <string>

#include "analysis/projection_fixture.h"
#include "rules/cp850.h"
#include "writers/text/rows.h"

namespace keldran::writers::text {
namespace {

using analysis::NativePlanet;
using analysis::PlanetAnalysis;
using analysis::ProjectionFixture;
using analysis::ReportLines;
using rules::operator""_cp850;

std::string NativeRowsOf(const record::PlanetRecord& planet, ProjectionFixture& fixture,
                         int16_t playerRace = 1) {
  // The result is everything the fixture's report holds, so each test makes its own fixture and
  // calls this once.
  WriteNativeRows(fixture.Block(planet, playerRace), fixture.report);
  return fixture.report.Bytes();
}
TEST(TextNativeRowsTest, NativesWithColonistsGetTaxSearchAndAssimilation) {
  ProjectionFixture fixture;
  record::PlanetRecord planet = NativePlanet(1000, 10'000, 1, 5);  // Humanoides, Feudal
  // A 10% tax brings 100 MCs and takes happiness from 100 to 98. Growth is 1.33% of 10,000, hence
  // 133 new natives. The search settles on 44, the last rate that keeps happiness at 70, for 440
  // MCs.
  planet.NativeTax = 10;
  // Every point of tax raises the income by 10 MCs; rate 45 would leave the
  // natives at 69.
  EXPECT_EQ(
      NativeRowsOf(planet, fixture),
      ReportLines({
          "",
          "Nat., Raza, tipo de gobierno, % recaudación ...: Humanoides - Feudal - 100"_cp850,
          "Característica de los nativos .................: Starbase con Naves 10         "_cp850,
          "Nat. actuales, Máximos, % Crecimiento, Nuevos .:  10,000 151,590   1.33    133"_cp850,
          "% Impuestos, Felicidad, MCs y Fel. s. turno ...:      10     100    100     98",
          "",
          "Imp., MCs y Felicidad Futuras .................:      44            440     70",
          "",
          "Nº de turnos para asimilar los nativos ........:       4"_cp850,
      }));
}

TEST(TextNativeRowsTest, NativesWithoutColonistsHaveNoTaxSearchNorAssimilation) {
  ProjectionFixture fixture;
  // Growth of 4.00% on 150 natives adds 6. With no colonists, the tax and assimilation rows vanish
  // together with the blank line before each, while the Bovinoid row still gives the 2 clans
  // needed.
  const record::PlanetRecord planet = NativePlanet(0, 150, 2, 4);  // Bovinoides, Tribal
  EXPECT_EQ(
      NativeRowsOf(planet, fixture),
      ReportLines({
          "",
          "Nat., Raza, tipo de gobierno, % recaudación ...: Bovinoides - Tribal -  80"_cp850,
          "Característica de los nativos .................: Se obtienen suministros       "_cp850,
          "Nat. actuales, Máximos, % Crecimiento, Nuevos .:     150 151,590   4.00      6"_cp850,
          "% Impuestos, Felicidad, MCs y Fel. s. turno ...:       0     100      0    100",
          "",
          "Clanes necesarios para suplies Bovinoides .....:       2",
      }));
}

TEST(TextNativeRowsTest, AmorphousNativesPayNothingAndEatColonists) {
  ProjectionFixture fixture;
  record::PlanetRecord planet = NativePlanet(100, 10, 5, 5);  // Amorfos, Feudal
  // Starting at 70 makes the untaxed rise to 77 visible, since natives at 100 stay there. Growth
  // of 4.00% on 10 natives is only 0.4, which prints as 0.
  planet.NativeHappiness = 70;
  EXPECT_EQ(
      NativeRowsOf(planet, fixture),
      ReportLines({
          "",
          "Nat., Raza, tipo de gobierno, % recaudación ...: Amorfos - Feudal - 100"_cp850,
          "Característica de los nativos .................: Se comen colonos y no dan MCs "_cp850,
          "Nat. actuales, Máximos, % Crecimiento, Nuevos .:      10 151,590   4.00      0"_cp850,
          "% Impuestos, Felicidad, MCs y Fel. s. turno ...:       0      70      0     77",
          "",
          "Imp., MCs y Felicidad Futuras .................:       0              0     70",
          "",
          "Nº de turnos para asimilar los nativos ........:       1"_cp850,
          "",
          "Col. mínimos para Amorfos, clanes devorados ...:      90      5"_cp850,
      }));
}

TEST(TextNativeRowsTest, AssimilationThatCannotEndLeavesItsLineOut) {
  ProjectionFixture fixture;
  // These are the natives of the test without colonists, but the 1000 colonists bring the tax
  // search back. CAR at 0 then removes the assimilation row and its blank line.
  fixture.settings.CAR = 0;
  const record::PlanetRecord planet = NativePlanet(1000, 150, 2, 4);
  // The block goes on with the Bovinoid line after the tax search.
  EXPECT_EQ(
      NativeRowsOf(planet, fixture),
      ReportLines({
          "",
          "Nat., Raza, tipo de gobierno, % recaudación ...: Bovinoides - Tribal -  80"_cp850,
          "Característica de los nativos .................: Se obtienen suministros       "_cp850,
          "Nat. actuales, Máximos, % Crecimiento, Nuevos .:     150 151,590   4.00      6"_cp850,
          "% Impuestos, Felicidad, MCs y Fel. s. turno ...:       0     100      0    100",
          "",
          "Imp., MCs y Felicidad Futuras .................:       0              0    100",
          "",
          "Clanes necesarios para suplies Bovinoides .....:       2",
      }));
}

}  // namespace
}  // namespace keldran::writers::text
