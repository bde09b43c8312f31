// The forecast under orders: with none it is the plain chain of turns, and
// the orders hold turn after turn (the builds and the sale only at the first
// with «solo este turno»).
#include <gtest/gtest.h>

#include <bit>
#include <random>

#include "analysis/forecast.h"
#include "analysis/orders.h"
#include "analysis/planet_row.h"
#include "analysis/projection_fixture.h"
#include "analysis/structures.h"
#include "support/random_planets.h"

namespace keldran::analysis {
namespace {

// The first cell in which two rows differ, or "" when none does; reals
// compared by their bits.
std::string FirstDifference(const PlanetRow& a, const PlanetRow& b) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    const bool same = a[i].Kind == b[i].Kind && a[i].Text == b[i].Text &&
                      a[i].Integer == b[i].Integer &&
                      std::bit_cast<uint64_t>(a[i].Real) == std::bit_cast<uint64_t>(b[i].Real);
    if (!same) return std::string(kFigureColumns[i]);
  }
  return "";
}

// With no orders each turn's record is the last turn's NextTurnState, and
// applying no orders to it changes no field (the walk skips them).
TEST(PlannedForecastTest, NoOrdersGiveThePlainChainOfTurnsExactly) {
  for (int16_t race : {3, 1, 2, 6, 7}) {
    rules::Settings settings = rules::DefaultSettings(race);
    settings.CLD = race == 7 ? 0 : 1;
    const AnalysisContext context{settings, race, 45};
    for (const record::PlanetRecord& planet :
         testing::RandomPlanets(static_cast<unsigned>(race) * 7919u, 120)) {
      const std::vector<PlanetAnalysis> forecast = ForecastPlanet(planet, context, 12);
      ASSERT_EQ(forecast.size(), 13U);
      PlanetAnalysis chained = AnalyseBlock(planet, context);
      for (std::size_t turn = 0; turn < forecast.size(); ++turn) {
        if (turn > 0)
          chained = AnalyseBlock(NextTurnState(chained), ForecastContext(context, turn));
        ASSERT_EQ(record::EncodePlanetRecord(forecast[turn].Planet),
                  record::EncodePlanetRecord(chained.Planet))
            << "race " << race << " planet " << planet.PlanetId << " turn " << turn;
        ASSERT_EQ(record::EncodePlanetRecord(
                      ApplyTurnOrders(chained.Planet, Orders{}, settings,
                                      FirstPlanTurn(planet, 45).At(chained.TurnNumber))
                          .Planet),
                  record::EncodePlanetRecord(chained.Planet))
            << "race " << race << " planet " << planet.PlanetId << " turn " << turn;
        ASSERT_EQ(FirstDifference(MakePlanetRow(forecast[turn]), MakePlanetRow(chained)), "")
            << "race " << race << " planet " << planet.PlanetId << " turn " << turn;
      }
    }
  }
}

Orders RandomOrders(std::mt19937& random) {
  auto pick = [&random](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  Orders orders;
  orders.ColonistTax = static_cast<int16_t>(pick(-5, 105));
  orders.ColonistSteady = pick(0, 3) == 0;
  orders.NativeTax = static_cast<int16_t>(pick(-5, 105));
  orders.NativeBest = pick(0, 3) == 0;
  orders.Factories = static_cast<int16_t>(pick(-10, 400));
  orders.Mines = static_cast<int16_t>(pick(-10, 400));
  orders.Defenses = static_cast<int16_t>(pick(-10, 400));
  orders.BuildOut = pick(0, 3) == 0;
  orders.SellSupplies = pick(-100, 3000);
  orders.SellToBuild = pick(0, 1) == 0;
  return orders;
}

// Whatever the orders: every unit is paid for in supplies and MCs, nothing
// goes below zero, and no structure passes its limit (one above it keeps
// what it has).
TEST(PlannedForecastTest, OrdersPayForWhatTheyBuildAndKeepWithinTheLimits) {
  std::mt19937 random(2718);
  const rules::Settings settings = rules::DefaultSettings(3);
  int64_t built = 0;
  for (const record::PlanetRecord& planet : testing::RandomPlanets(31, 400)) {
    const Orders orders = RandomOrders(random);
    const OrdersOutcome outcome = ApplyTurnOrders(planet, orders, settings);
    const record::PlanetRecord& after = outcome.Planet;
    const StructureLimits limits = ComputeStructureLimits(planet);
    const int64_t sold = int64_t{outcome.SuppliesSold} + outcome.SuppliesSoldToBuild;
    const int64_t units =
        int64_t{outcome.FactoriesBuilt} + outcome.MinesBuilt + outcome.DefensesBuilt;
    const int64_t cost = 3 * int64_t{outcome.FactoriesBuilt} + 4 * int64_t{outcome.MinesBuilt} +
                         10 * int64_t{outcome.DefensesBuilt};
    SCOPED_TRACE(::testing::Message() << "planet " << planet.PlanetId);
    EXPECT_EQ(int64_t{after.Supplies}, planet.Supplies - sold - units);
    EXPECT_EQ(int64_t{after.Megacredits}, planet.Megacredits + sold - cost);
    EXPECT_GE(after.Supplies, 0);
    EXPECT_GE(after.Megacredits, 0);
    EXPECT_EQ(after.Factories, planet.Factories + outcome.FactoriesBuilt);
    EXPECT_EQ(after.Mines, planet.Mines + outcome.MinesBuilt);
    EXPECT_EQ(after.Defenses, planet.Defenses + outcome.DefensesBuilt);
    EXPECT_LE(after.Factories, std::max(planet.Factories, limits.MaxFactories));
    EXPECT_LE(after.Mines, std::max(planet.Mines, limits.MaxMines));
    EXPECT_LE(after.Defenses, std::max(planet.Defenses, limits.MaxDefenses));
    if (!orders.BuildOut) {
      EXPECT_LE(outcome.FactoriesBuilt, std::max<int>(orders.Factories, 0));
    }
    EXPECT_GE(after.ColonistTax, 0);
    EXPECT_LE(after.ColonistTax, 100);
    built += units;
  }
  EXPECT_GT(built, 10'000);  // the orders did build
}

// Under the build-out each planned row has every structure at the smaller
// of its limit and its target, or too few MCs or supplies left for one more
// (later structures only spend what is left), and none above where it was
// or its ceiling.
TEST(PlannedForecastTest, BuildOutBuildsAllItCanOnRandomPlanets) {
  rules::Settings settings = rules::DefaultSettings(3);
  settings.MaxFac = 150;
  settings.MaxDef = 60;
  const AnalysisContext context{settings, 3, 45};
  for (const record::PlanetRecord& planet : testing::RandomPlanets(77, 150)) {
    record::PlanetRecord before = planet;
    int turn = 0;
    for (const PlanetAnalysis& block : ForecastPlanet(planet, context, 8, BuildOutOrders())) {
      SCOPED_TRACE(::testing::Message() << "planet " << planet.PlanetId << " turn " << turn++);
      const record::PlanetRecord& after = block.Planet;
      const struct {
        int16_t before, after, limit, target;
        int32_t cost;
      } structures[] = {
          {before.Factories, after.Factories, block.Limits.MaxFactories, settings.MaxFac, 3},
          {before.Mines, after.Mines, block.Limits.MaxMines, settings.MaxMin, 4},
          {before.Defenses, after.Defenses, block.Limits.MaxDefenses, settings.MaxDef, 10},
      };
      for (const auto& s : structures) {
        const int16_t ceiling = std::min(s.limit, s.target);
        EXPECT_GE(s.after, s.before);
        EXPECT_LE(s.after, std::max(s.before, ceiling));
        EXPECT_TRUE(s.after >= ceiling || after.Supplies < 1 || after.Megacredits < s.cost);
      }
      before = NextTurnState(block);
    }
  }
}

// 1,000 clans with 2,000 MCs and 1,000 supplies, 10 factories and a sale of
// 50 supplies ordered, the colonists' tax set to 20.
TEST(PlannedForecastTest, OrdersHoldEveryTurnOrOnlyTheFirstWithThisTurnOnly) {
  ProjectionFixture fixture;
  record::PlanetRecord planet = Colony(1000, 5, 100);
  planet.Megacredits = 2000;
  planet.Supplies = 1000;
  Orders orders{.ColonistTax = 20, .Factories = 10, .SellSupplies = 50};
  const std::vector<PlanetAnalysis> every = ForecastPlanet(planet, fixture.Context(), 3, orders);
  orders.ThisTurnOnly = true;
  const std::vector<PlanetAnalysis> once = ForecastPlanet(planet, fixture.Context(), 3, orders);
  for (int turn = 0; turn <= 3; ++turn) {
    EXPECT_EQ(every[turn].Planet.Factories, 10 * (turn + 1)) << turn;
    EXPECT_EQ(once[turn].Planet.Factories, 10) << turn;
    EXPECT_EQ(once[turn].Planet.ColonistTax, 20) << turn;
  }
  // The planned row of turn T shows the planet after its orders: 50
  // supplies sold and 10 factories built, from 2,000 + 50 - 30 MCs.
  EXPECT_EQ(once[0].Planet.Megacredits, 2020);
  EXPECT_EQ(once[0].Planet.Supplies, 940);
  // Next turn: the tax's income and the factories' supplies, no sale.
  EXPECT_EQ(once[1].Planet.Megacredits, 2020 + once[0].Colonists.ColonistTaxIncome);
  EXPECT_EQ(once[1].Planet.Supplies, 950);
}

}  // namespace
}  // namespace keldran::analysis
