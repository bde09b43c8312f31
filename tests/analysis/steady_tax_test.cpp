#include "analysis/steady_tax.h"

#include <gtest/gtest.h>

#include <random>

#include "analysis/projection_fixture.h"
#include "rules/taxes.h"

namespace keldran::analysis {
namespace {

// The rate as it is defined: from 100 down, the first that keeps the
// happiness.
std::optional<int16_t> PlainSteadyRate(const gamedata::PlanetRecord& planet, int16_t temperature) {
  if (planet.ColonistClans == 0) return std::nullopt;
  for (int16_t rate = 100; rate >= 0; --rate)
    if (rules::ColonistHappinessChange(planet.ColonistClans, temperature, planet.Mines,
                                       planet.Factories, rate) >= 0)
      return rate;
  return std::nullopt;
}

TEST(SteadyTaxTest, NoneWithoutColonistsOrWhenNoRateKeepsThem) {
  gamedata::PlanetRecord planet = PlanetAt(50);
  planet.ColonistClans = 0;
  EXPECT_FALSE(ColonistSteadyTax(planet, 50));
  planet.ColonistClans = 2'000'000;  // a root of 14: unhappier at any rate
  EXPECT_FALSE(ColonistSteadyTax(planet, 50));
}

TEST(SteadyTaxTest, TheHighestRateThatKeepsTheHappiness) {
  std::mt19937 random(17);
  auto between = [&random](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  for (int i = 0; i < 20000; ++i) {
    const auto temperature = static_cast<int16_t>(between(-20, 120));
    gamedata::PlanetRecord planet = PlanetAt(temperature);
    // Small colonies too, where every rate up to 100 keeps them.
    planet.ColonistClans = between(0, 1) ? between(1, 100) : between(1, 1'500'000);
    planet.Mines = static_cast<int16_t>(between(0, 600));
    planet.Factories = static_cast<int16_t>(between(0, 600));
    const std::optional<SteadyTax> steady = ColonistSteadyTax(planet, temperature);
    const std::optional<int16_t> plain = PlainSteadyRate(planet, temperature);
    ASSERT_EQ(steady.has_value(), plain.has_value()) << i;
    if (plain) {
      ASSERT_EQ(steady->Rate, *plain) << i;
      ASSERT_EQ(steady->Income, rules::ColonistTaxIncome(gamedata::Colonists(planet), *plain));
    }
  }
}

}  // namespace
}  // namespace keldran::analysis
