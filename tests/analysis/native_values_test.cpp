/*
 * Checks three next-turn results for planets with natives: the bounds on their happiness, the
 * absorption of natives by race 6, and the supplies Bovinoides deliver. A test builds a record
 * with NativePlanet and runs it through the fixture's Block. The Natives and Colonists parts of
 * that analysis hold the figures compared.
 */
#include "analysis/native_values.h"

#include <gtest/gtest.h>

#include "analysis/colonist_values.h"
#include "analysis/projection_fixture.h"
#include "rules/cp850.h"

namespace keldran::analysis {
namespace {

using rules::operator""_cp850;

struct NativeHappinessCase {
  int32_t nativeClans;
  int16_t government;
  int16_t tax;
  int16_t happiness;
  int16_t expectedNext;
};

TEST(NativeValuesTest, NativeHappinessNextTurnStaysWithinItsBounds) {
  // The middle row starts on the upper bound and still falls, 100 - 2 = 98: the bound limits the
  // result, it does not suppress the change.
  const NativeHappinessCase cases[] = {
      {40'000, 5, 0, 98, 100},      // +5 would give 103
      {10'000, 5, 10, 100, 98},     // -2
      {10'000, 1, 20, -295, -300},  // -12 would give -307
  };
  for (const NativeHappinessCase& c : cases) {
    ProjectionFixture fixture;
    record::PlanetRecord planet = NativePlanet(100, c.nativeClans, 1, c.government);
    planet.NativeTax = c.tax;
    planet.NativeHappiness = c.happiness;
    EXPECT_EQ(fixture.Block(planet).Natives.NativeHappinessNext, c.expectedNext) << c.happiness;
  }
}

TEST(NativeValuesTest, AssimilatingRaceMovesTheAbsorbedNativesToTheColonists) {
  ProjectionFixture fixture;
  const record::PlanetRecord planet = NativePlanet(3, 10, 1, 5);
  const PlanetAnalysis others = fixture.Block(planet, 1);
  EXPECT_EQ(others.Colonists.NewColonists, 15);
  EXPECT_EQ(others.Natives.NewNatives, 40);
  EXPECT_EQ(others.Natives.AssimilatedNatives, 0);

  // The same record with only the race changed, so the shift of 300 comes from the race alone.
  // NewNatives may go negative: 40 - 300 = -260.
  const PlanetAnalysis race6 = fixture.Block(planet, 6);
  EXPECT_EQ(race6.Natives.AssimilatedNatives, 300);
  EXPECT_EQ(race6.Colonists.NewColonists, 15 + 300);
  EXPECT_EQ(race6.Natives.NewNatives, 40 - 300);
}

TEST(NativeValuesTest, BovinoidSuppliesNeedAColonistClanEach) {
  struct SupplyCase {
    int32_t colonistClans;
    int16_t race;
    int32_t expected;
  };
  const SupplyCase cases[] = {
      {1000, 2, 2},  // 1.5 supplies, rounded half away from zero
      {1, 2, 1},     // no more than there are colonist clans
      {0, 2, 0},
      {1000, 1, 0},  // only Bovinoides deliver supplies
  };
  for (const SupplyCase& c : cases) {
    ProjectionFixture fixture;
    const record::PlanetRecord planet = NativePlanet(c.colonistClans, 150, c.race, 4);
    EXPECT_EQ(fixture.Block(planet).Natives.BovinoidSupplyClans, c.expected)
        << c.colonistClans << " clans, race " << c.race;
  }
}

}  // namespace
}  // namespace keldran::analysis
