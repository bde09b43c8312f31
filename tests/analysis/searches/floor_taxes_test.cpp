// The floor taxes against the rule itself, every rate tried: the highest
// colonists' rate at the floor, the natives' rate of most income at theirs
// (the lowest of equal incomes), 0 where no rate reaches it.
#include "analysis/searches/floor_taxes.h"

#include <gtest/gtest.h>

#include "analysis/population_figures.h"
#include "analysis/searches/native_tax_search.h"
#include "rules/taxes.h"
#include "support/random_planets.h"

namespace keldran::analysis {
namespace {

using record::PlanetRecord;

int16_t ColonistFloorByEveryRate(const PlanetRecord& planet, int32_t floor) {
  int16_t found = 0;
  for (int16_t rate = 0; rate <= 100; ++rate) {
    const int16_t change = rules::ColonistHappinessChange(
        planet.ColonistClans, record::Temperature(planet), planet.Mines, planet.Factories, rate);
    if (HappinessNextTurn(planet.ColonistHappiness, change) >= floor) found = rate;
  }
  return found;
}

int16_t NativeFloorByEveryRate(const PlanetRecord& planet, const rules::Settings& settings,
                               int32_t floor) {
  int16_t found = 0;
  int32_t most = -1;
  for (int16_t rate = 0; rate <= 100; ++rate) {
    if (HappinessNextTurn(planet.NativeHappiness, NativeHappinessChangeAt(planet, rate)) < floor)
      continue;
    const int32_t income = NativeIncomeAt(planet, settings, rate);
    if (income > most) {
      found = rate;
      most = income;
    }
  }
  return found;
}

TEST(FloorTaxesTest, EqualTheRuleTriedAtEveryRate) {
  rules::Settings settings;
  for (int16_t ratioImp : {100, 200, 30}) {
    settings.RatioImp = ratioImp;
    for (PlanetRecord planet : testing::RandomPlanets(ratioImp, 150)) {
      if (planet.ColonistClans % 7 == 0) planet.ColonistClans = 3;  // income capped by clans
      for (int32_t floor : {0, 30, 69, 70, 71, 100}) {
        EXPECT_EQ(ColonistFloorTax(planet, floor), ColonistFloorByEveryRate(planet, floor))
            << planet.PlanetId << " floor " << floor;
        EXPECT_EQ(NativeFloorTax(planet, settings, floor),
                  NativeFloorByEveryRate(planet, settings, floor))
            << planet.PlanetId << " floor " << floor << " ratio " << ratioImp;
      }
    }
  }
}

}  // namespace
}  // namespace keldran::analysis
