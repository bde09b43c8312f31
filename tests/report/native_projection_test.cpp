/*
 * Checks what a planet's natives yield and how they change: growth, happiness, taxes, assimilation
 * and the extras of single races. Project runs the three computing calls in the block's order;
 * NativeLines adds the writer and returns the bytes, so a test can look at the numbers or at the
 * printed lines. The printed cases show which lines come and go with colonists, race and settings,
 * and the later tables pin down bounds, absorbed natives and supplies through the computed values.
 */
#include "report/native_projection.h"

#include <gtest/gtest.h>

#include "report/colonist_projection.h"
#include "report/projection_fixture.h"
#include "rules/cp850.h"

namespace keldran::report {
namespace {

using rules::operator""_cp850;

// A temperate planet (50 degrees) with happy, untaxed colonists and natives.
gamedata::PlanetRecord NativePlanet(int32_t colonistClans, int32_t nativeClans, int16_t race,
                                    int16_t government) {
  gamedata::PlanetRecord planet = PlanetAt(50);
  planet.ColonistClans = colonistClans;
  planet.ColonistHappiness = 100;
  planet.NativeClans = nativeClans;
  planet.NativeRace = race;
  planet.NativeGovernment = government;
  planet.NativeHappiness = 100;
  return planet;
}

// The block's order: colonist values, native values, growth minimums.
struct Projections {
  ColonistValues colonists;
  NativeValues natives;
};
Projections Project(const gamedata::PlanetRecord& planet, const ReportContext& context) {
  // The native step takes the colonist values as input, so they are computed first.
  // ComputeGrowthMinimums works on the same colonist values and comes last.
  Projections values{ComputeColonistValues(planet, context), {}};
  values.natives = ComputeNativeValues(planet, context, values.colonists);
  ComputeGrowthMinimums(planet, context, values.colonists);
  return values;
}

std::string NativeLines(const gamedata::PlanetRecord& planet, ProjectionFixture& fixture,
                        int16_t playerRace = 1) {
  const Projections values = Project(planet, fixture.Context(playerRace));
  // Both contexts lead to the fixture's one report, which keeps what was written before, so each
  // call of NativeLines needs a fresh fixture.
  WriteNativeLines(planet, values.colonists, values.natives, fixture.Context(playerRace));
  return fixture.report.Bytes();
}

TEST(NativeProjectionTest, NativesWithColonistsGetTaxSearchAndAssimilation) {
  ProjectionFixture fixture;
  gamedata::PlanetRecord planet = NativePlanet(1000, 10'000, 1, 5);  // Humanoides, Feudal
  // Tax 10 on 10,000 clans yields 100 MCs and costs 2 points of happiness. Absorbed natives become
  // colonists, so the 1,000 colonist clans roughly double each turn: 1,000 + 2,000 + 4,000 take in
  // 7,000 clans in three turns, and the fourth takes the rest.
  planet.NativeTax = 10;
  // Every point of tax raises the income by 10 MCs; rate 45 would leave the
  // natives at 69.
  EXPECT_EQ(
      NativeLines(planet, fixture),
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

TEST(NativeProjectionTest, NativesWithoutColonistsHaveNoTaxSearchNorAssimilation) {
  ProjectionFixture fixture;
  // The Bovinoid line appears even without colonists, because it shows the clans needed: 150
  // native clans are 15,000 natives, or 1.5 supplies, rounded to 2.
  const gamedata::PlanetRecord planet = NativePlanet(0, 150, 2, 4);  // Bovinoides, Tribal
  EXPECT_EQ(
      NativeLines(planet, fixture),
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

TEST(NativeProjectionTest, AmorphousNativesPayNothingAndEatColonists) {
  ProjectionFixture fixture;
  gamedata::PlanetRecord planet = NativePlanet(100, 10, 5, 5);  // Amorfos, Feudal
  // Happiness 70 is the lowest at which only 5 clans are eaten. Growth of 4 per cent on 10 clans
  // is 0.4, which shows as 0 new clans.
  planet.NativeHappiness = 70;
  EXPECT_EQ(
      NativeLines(planet, fixture),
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

TEST(NativeProjectionTest, AssimilationThatCannotEndLeavesItsLineOut) {
  ProjectionFixture fixture;
  // With CAR at 0 the colonists absorb nobody, so there is no number of turns to print. It has to
  // be set before NativeLines computes the values.
  fixture.settings.CAR = 0;
  const gamedata::PlanetRecord planet = NativePlanet(1000, 150, 2, 4);
  // The block goes on with the Bovinoid line after the tax search.
  EXPECT_EQ(
      NativeLines(planet, fixture),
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

struct NativeHappinessCase {
  int32_t nativeClans;
  int16_t government;
  int16_t tax;
  int16_t happiness;
  int16_t expectedNext;
};

TEST(NativeProjectionTest, NativeHappinessNextTurnStaysWithinItsBounds) {
  // The bounds are -300 and 100. The middle case lies between them and shows that such a result is
  // left as it is.
  const NativeHappinessCase cases[] = {
      {40'000, 5, 0, 98, 100},      // +5 would give 103
      {10'000, 5, 10, 100, 98},     // -2
      {10'000, 1, 20, -295, -300},  // -12 would give -307
  };
  for (const NativeHappinessCase& c : cases) {
    ProjectionFixture fixture;
    gamedata::PlanetRecord planet = NativePlanet(100, c.nativeClans, 1, c.government);
    planet.NativeTax = c.tax;
    planet.NativeHappiness = c.happiness;
    EXPECT_EQ(Project(planet, fixture.Context()).natives.NativeHappinessNext, c.expectedNext)
        << c.happiness;
  }
}

TEST(NativeProjectionTest, AssimilatingRaceMovesTheAbsorbedNativesToTheColonists) {
  ProjectionFixture fixture;
  // Clans count hundreds: 3 colonist clans are 300 people and grow by 5 per cent, 15; 10 native
  // clans are 1,000 and grow by 4 per cent, 40.
  const gamedata::PlanetRecord planet = NativePlanet(3, 10, 1, 5);
  const Projections others = Project(planet, fixture.Context(1));
  EXPECT_EQ(others.colonists.NewColonists, 15);
  EXPECT_EQ(others.natives.NewNatives, 40);
  EXPECT_EQ(others.natives.AssimilatedNatives, 0);

  // At CAR 100 each of the 3 colonist clans absorbs one native clan, 300 people in all.
  const Projections race6 = Project(planet, fixture.Context(6));
  EXPECT_EQ(race6.natives.AssimilatedNatives, 300);
  EXPECT_EQ(race6.colonists.NewColonists, 15 + 300);
  // NewNatives is a signed change, not a count: here it is -260, since the absorbed leave the
  // natives as they join the colonists.
  EXPECT_EQ(race6.natives.NewNatives, 40 - 300);
}

TEST(NativeProjectionTest, BovinoidSuppliesNeedAColonistClanEach) {
  struct SupplyCase {
    int32_t colonistClans;
    int16_t race;
    int32_t expected;
  };
  // Unlike the printed line, this value is capped by the colonist clans present, so a planet
  // without colonists gets 0 and not 2.
  const SupplyCase cases[] = {
      {1000, 2, 2},  // 1.5 supplies, rounded half away from zero
      {1, 2, 1},     // no more than there are colonist clans
      {0, 2, 0},
      {1000, 1, 0},  // only Bovinoides deliver supplies
  };
  for (const SupplyCase& c : cases) {
    ProjectionFixture fixture;
    const gamedata::PlanetRecord planet = NativePlanet(c.colonistClans, 150, c.race, 4);
    EXPECT_EQ(Project(planet, fixture.Context()).natives.BovinoidSupplyClans, c.expected)
        << c.colonistClans << " clans, race " << c.race;
  }
}

}  // namespace
}  // namespace keldran::report
