#include "analysis/searches/steady_tax.h"

#include <gtest/gtest.h>

#include <random>

#include "rules/taxes.h"

namespace keldran::analysis {
namespace {

record::PlanetRecord Colony(int32_t clans, int16_t mines, int16_t factories) {
  record::PlanetRecord planet;
  planet.ColonistClans = clans;
  planet.Mines = mines;
  planet.Factories = factories;
  return planet;
}

// The rule read plainly: every rate from 100 down.
std::optional<int16_t> HighestSteadyRate(const record::PlanetRecord& planet, int16_t temperature) {
  if (planet.ColonistClans == 0) return std::nullopt;
  for (int16_t rate = 100; rate >= 0; --rate)
    if (rules::ColonistHappinessChange(planet.ColonistClans, temperature, planet.Mines,
                                       planet.Factories, rate) >= 0)
      return rate;
  return std::nullopt;
}

TEST(ColonistSteadyTaxTest, HalvingFindsWhatEveryRateFinds) {
  int found = 0;
  for (int32_t clans : {1, 7, 100, 999, 10'000, 123'456, 1'000'000, 2'500'000})
    for (int16_t temperature : {0, 17, 50, 83, 100})
      for (int16_t mines : {-30'000, -900, 0, 150, 499, 2000})
        for (int16_t factories : {0, 100, 350}) {
          const record::PlanetRecord planet = Colony(clans, mines, factories);
          const std::optional<SteadyTax> steady = ColonistSteadyTax(planet, temperature);
          const std::optional<int16_t> rate = HighestSteadyRate(planet, temperature);
          ASSERT_EQ(steady.has_value(), rate.has_value())
              << clans << " clans, " << temperature << " degrees, " << mines << " mines";
          if (!steady) continue;
          ++found;
          EXPECT_EQ(steady->Rate, *rate) << clans << " clans, " << temperature << " degrees, "
                                         << mines << " mines, " << factories << " factories";
          EXPECT_EQ(steady->Income, rules::ColonistTaxIncome(record::Colonists(planet), *rate));
        }
  EXPECT_GT(found, 0);
}

// The search starts from the formula's estimate of the rate: random
// colonies, small ones too, where every rate up to 100 keeps them.
TEST(ColonistSteadyTaxTest, TheEstimateFindsWhatEveryRateFindsOnRandomColonies) {
  std::mt19937 random(17);
  auto between = [&random](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  for (int i = 0; i < 20000; ++i) {
    const auto temperature = static_cast<int16_t>(between(-20, 120));
    const record::PlanetRecord planet =
        Colony(between(0, 1) ? between(1, 100) : between(1, 1'500'000),
               static_cast<int16_t>(between(0, 600)), static_cast<int16_t>(between(0, 600)));
    const std::optional<SteadyTax> steady = ColonistSteadyTax(planet, temperature);
    const std::optional<int16_t> rate = HighestSteadyRate(planet, temperature);
    ASSERT_EQ(steady.has_value(), rate.has_value()) << i;
    if (rate) {
      ASSERT_EQ(steady->Rate, *rate) << i;
    }
  }
}

TEST(ColonistSteadyTaxTest, Limits) {
  // No colonists, however content they would be.
  EXPECT_FALSE(ColonistSteadyTax(Colony(0, -30'000, 0), 50));
  // A million clans in the cold: even untaxed their happiness falls.
  EXPECT_FALSE(ColonistSteadyTax(Colony(1'000'000, 0, 0), 0));
  // 1.1 million: untaxed their happiness holds, at 1 % it falls.
  const std::optional<SteadyTax> untaxed = ColonistSteadyTax(Colony(1'100'000, 0, 0), 50);
  ASSERT_TRUE(untaxed);
  EXPECT_EQ(untaxed->Rate, 0);
  EXPECT_EQ(untaxed->Income, 0);
  // Structures below zero (a record's figure) make up for any tax.
  const std::optional<SteadyTax> full = ColonistSteadyTax(Colony(1000, -30'000, 0), 50);
  ASSERT_TRUE(full);
  EXPECT_EQ(full->Rate, 100);
  EXPECT_EQ(full->Income, rules::ColonistTaxIncome(100'000, 100));
}

}  // namespace
}  // namespace keldran::analysis
