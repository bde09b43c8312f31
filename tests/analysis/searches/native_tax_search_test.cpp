#include "analysis/searches/native_tax_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "analysis/population_figures.h"
#include "analysis/projection_fixture.h"

namespace keldran::analysis {
namespace {

struct SearchCase {
  const char* name;
  int32_t colonistClans;
  int32_t nativeClans;
  int16_t race;
  int16_t government;
  int16_t mines;
  int16_t happiness;
  int16_t ratioImp;
  NativeTaxChoice expected;
};

// Feudal Humanoides at 50 degrees pay 10 MCs a point of tax (per 10,000
// clans); their happiness falls by 0.85 a point.
TEST(NativeTaxSearchTest, KeepsTheLastRateThatRaisedTheIncome) {
  const SearchCase cases[] = {
      {"happiness 69 at rate 45", 1000, 10'000, 1, 5, 0, 100, 100, {44, 440, 70}},
      {"RatioImp doubles every income", 1000, 10'000, 1, 5, 0, 100, 200, {44, 880, 70}},
      // 100 colonist clans take at most 100 MCs: rate 11 brings nothing more.
      {"income capped at rate 10", 100, 10'000, 1, 5, 0, 100, 100, {10, 100, 98}},
      // 900 clans pay 0.9 MCs a point, truncated: rate 1 brings nothing, and
      // that ends the climb although rate 2 would bring 1.
      {"a rate that brings nothing more", 1000, 900, 1, 5, 0, 100, 100, {0, 0, 100}},
      {"Amorphous natives pay nothing", 1000, 10'000, 5, 5, 0, 100, 100, {0, 0, 100}},
      // Anarchy with 40,000 clans and 400 structures: a change of 0 at rate 1.
      {"unhappy at rate 1", 1000, 40'000, 1, 1, 400, 69, 100, {0, 0, 69}},
      // A corrupt record whose happiness no rate can bring below 70.
      {"stops at rate 100", 10'000'000, 20'000'000, 1, 5, 0, 32000, 100, {100, 2'000'000, 100}},
  };
  for (const SearchCase& c : cases) {
    ProjectionFixture fixture;
    fixture.settings.RatioImp = c.ratioImp;
    record::PlanetRecord planet = PlanetAt(50);
    planet.ColonistClans = c.colonistClans;
    planet.NativeClans = c.nativeClans;
    planet.NativeRace = c.race;
    planet.NativeGovernment = c.government;
    planet.Mines = c.mines;
    planet.NativeHappiness = c.happiness;
    const NativeTaxChoice choice = SearchNativeTax(planet, fixture.settings);
    EXPECT_EQ(choice.BestNativeTax, c.expected.BestNativeTax) << c.name;
    EXPECT_EQ(choice.BestNativeIncome, c.expected.BestNativeIncome) << c.name;
    EXPECT_EQ(choice.FutureNativeHappiness, c.expected.FutureNativeHappiness) << c.name;
  }
}

// The climb as it reads, each rate through the per-rate figures.
NativeTaxChoice PlainSearch(const record::PlanetRecord& planet, const rules::Settings& settings) {
  NativeTaxChoice best;
  int16_t bestChange = 0;
  for (int16_t tax = 1; tax <= kHighestTrialNativeTax; ++tax) {
    const int32_t income = NativeIncomeAt(planet, settings, tax);
    const int16_t change = NativeHappinessChangeAt(planet, tax);
    if (income == best.BestNativeIncome) break;
    if (planet.NativeHappiness + change < kContentNativeHappiness) break;
    best = {tax, income, 0};
    bestChange = change;
  }
  best.FutureNativeHappiness =
      static_cast<int16_t>(std::min(planet.NativeHappiness + bestChange, int{kHighestHappiness}));
  return best;
}

// The search forms once what no rate changes: every rate must still come
// out as the per-rate figures give it.
TEST(NativeTaxSearchTest, AgreesWithTheClimbRateByRate) {
  std::mt19937 random(14);
  auto between = [&random](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  ProjectionFixture fixture;
  for (int i = 0; i < 20000; ++i) {
    fixture.settings.RatioImp = static_cast<int16_t>(between(0, 1) ? 100 : between(1, 300));
    record::PlanetRecord planet = PlanetAt(static_cast<int16_t>(between(0, 100)));
    planet.ColonistClans = between(1, 100'000);
    planet.NativeClans = between(1, 100'000);
    planet.NativeRace = static_cast<int16_t>(between(1, 9));
    planet.NativeGovernment = static_cast<int16_t>(between(1, 9));
    planet.Mines = static_cast<int16_t>(between(0, 500));
    planet.Factories = static_cast<int16_t>(between(0, 500));
    planet.NativeHappiness = static_cast<int16_t>(between(-50, 100));
    const NativeTaxChoice fast = SearchNativeTax(planet, fixture.settings);
    const NativeTaxChoice plain = PlainSearch(planet, fixture.settings);
    ASSERT_EQ(fast.BestNativeTax, plain.BestNativeTax) << i;
    ASSERT_EQ(fast.BestNativeIncome, plain.BestNativeIncome) << i;
    ASSERT_EQ(fast.FutureNativeHappiness, plain.FutureNativeHappiness) << i;
  }
}

}  // namespace
}  // namespace keldran::analysis
