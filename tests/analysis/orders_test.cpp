/*
 * Exercises ApplyTurnOrders, which takes a planet record, a set of orders and the settings, and
 * returns the record after the orders with counts of what was built and sold. The first tests
 * follow builds and sales through limits, costs and saturation, the later ones the tax rates.
 * Expected values are literal numbers, except that the last test feeds the resulting record back
 * through the analysis and compares the rates set with that row's own figures.
 */
#include "analysis/orders.h"

#include <gtest/gtest.h>

#include <limits>

#include "analysis/forecast.h"
#include "analysis/planet_row.h"
#include "analysis/projection_fixture.h"

namespace keldran::analysis {
namespace {

constexpr int32_t kMostLong = std::numeric_limits<int32_t>::max();

// 50 clans at 50 degrees: each structure's limit is 50.
record::PlanetRecord SmallColony(int16_t factories, int32_t megacredits, int32_t supplies) {
  record::PlanetRecord planet = Colony(50, 0, 100);
  planet.Factories = factories;
  // Mines and defences start at their limit, so a case on this colony can add factories and
  // nothing else unless WithoutStructures clears the other two.
  planet.Mines = 50;
  planet.Defenses = 50;
  planet.Megacredits = megacredits;
  planet.Supplies = supplies;
  return planet;
}

// Factories stay as they are, despite the name. The record is taken by value, so the caller's copy
// keeps its structures.
record::PlanetRecord WithoutStructures(record::PlanetRecord planet) {
  planet.Mines = 0;
  planet.Defenses = 0;
  return planet;
}

// What a turn's orders leave.
struct After {
  int16_t factories, mines, defenses;
  // sold counts the supplies that SellSupplies turned into MCs, soldToBuild those sold to pay for
  // a build; a supply is counted in one of them, not both.
  int32_t megacredits, supplies, sold, soldToBuild;
};

struct OrdersCase {
  const char* name;
  record::PlanetRecord planet;
  Orders orders;
  After after;
};

Orders SellingToBuild(Orders orders) {
  orders.SellToBuild = true;
  return orders;
}

TEST(OrdersTest, BuildsAndSalesAtTheirBoundaries) {
  // The numbers follow from the unit costs: 3 MCs for a factory, 4 for a mine, 10 for a defence,
  // plus one supply each; a sold supply brings 1 MC. Ten factories thus leave 1000 - 30 = 970 MCs
  // and 100 - 10 = 90 supplies. A unit that cannot be completed costs nothing: with 4 MCs and 6
  // supplies a defence would need 6 sold and 1 used, so both amounts stay untouched.
  const OrdersCase cases[] = {
      {"a count up to the limit",
       SmallColony(40, 1000, 100),
       {.Factories = 10},
       {50, 50, 50, 970, 90, 0, 0}},
      {"one over the limit builds up to it",
       SmallColony(40, 1000, 100),
       {.Factories = 11},
       {50, 50, 50, 970, 90, 0, 0}},
      {"MCs one short of the second factory",
       SmallColony(0, 5, 10),
       {.Factories = 2},
       {1, 50, 50, 2, 9, 0, 0}},
      {"supplies one short of the third factory",
       SmallColony(0, 100, 2),
       {.Factories = 3},
       {2, 50, 50, 94, 0, 0, 0}},
      {"a sale of more supplies than the planet has",
       SmallColony(0, 7, 30),
       {.SellSupplies = 500},
       {0, 50, 50, 37, 0, 30, 0}},
      // A defence lacking 6 MCs: 6 supplies sold, the seventh used.
      {"selling to build with exactly enough supplies",
       WithoutStructures(SmallColony(50, 4, 7)),
       SellingToBuild({.Defenses = 1}),
       {50, 0, 1, 0, 0, 0, 6}},
      {"selling to build one supply short",
       WithoutStructures(SmallColony(50, 4, 6)),
       SellingToBuild({.Defenses = 1}),
       {50, 0, 0, 4, 6, 0, 0}},
      {"over its limit it keeps what it has",
       SmallColony(60, 1000, 100),
       {.Factories = 5},
       {60, 50, 50, 1000, 100, 0, 0}},
      {"negative supplies: nothing sold, nothing built",
       SmallColony(0, 100, -5),
       {.Factories = 1, .SellSupplies = 10},
       {0, 50, 50, 100, -5, 0, 0}},
      {"negative counts and sales do nothing",
       SmallColony(0, 100, 100),
       {.Factories = -3, .SellSupplies = -10},
       {0, 50, 50, 100, 100, 0, 0}},
      // Factories first: 33 of them take 99 of the 100 MCs, none is left
      // for a mine.
      {"the build-out builds factories, then mines, then defences",
       WithoutStructures(SmallColony(0, 100, 100)),
       BuildOutOrders(),
       {33, 0, 0, 1, 67, 0, 0}},
      // 4 MCs and 20 supplies: a factory (1 MC, 19 supplies left), a mine
      // selling 3 supplies for its MCs (15 left), then three more mines of
      // 4 + 1 supplies each, and nothing for a defence.
      {"the build-out sells to build",
       WithoutStructures(SmallColony(49, 4, 20)),
       SellingToBuild(BuildOutOrders()),
       {50, 4, 0, 0, 0, 0, 15}},
      {"a sale saturates the megacredits",
       SmallColony(50, kMostLong - 5, 100),
       {.SellSupplies = 100},
       {50, 50, 50, kMostLong, 0, 100, 0}},
  };
  for (const OrdersCase& c : cases) {
    const rules::Settings settings;
    const OrdersOutcome outcome = ApplyTurnOrders(c.planet, c.orders, settings, true);
    EXPECT_EQ(outcome.Planet.Factories, c.after.factories) << c.name;
    EXPECT_EQ(outcome.Planet.Mines, c.after.mines) << c.name;
    EXPECT_EQ(outcome.Planet.Defenses, c.after.defenses) << c.name;
    EXPECT_EQ(outcome.Planet.Megacredits, c.after.megacredits) << c.name;
    EXPECT_EQ(outcome.Planet.Supplies, c.after.supplies) << c.name;
    EXPECT_EQ(outcome.SuppliesSold, c.after.sold) << c.name;
    EXPECT_EQ(outcome.SuppliesSoldToBuild, c.after.soldToBuild) << c.name;
    // Measured against the input record, so a planet over its limit must report 60 - 60 = 0 built,
    // not a negative count.
    EXPECT_EQ(outcome.FactoriesBuilt, c.after.factories - c.planet.Factories) << c.name;
  }
}

// The 16-bit counts stop at their limit, which saturates at 32,767.
TEST(OrdersTest, CountsNeverWrapTheirField) {
  record::PlanetRecord planet = Colony(2'000'000'000, 0, 100);
  // Seven below the 16-bit maximum. With MCs and supplies at their own maximum, the limit alone
  // stops the order of 32,767: 7 are built, for 7 x 3 = 21 MCs.
  planet.Factories = 32'760;
  planet.Megacredits = kMostLong;
  planet.Supplies = kMostLong;
  const rules::Settings settings;
  const OrdersOutcome outcome = ApplyTurnOrders(planet, {.Factories = 32'767}, settings, true);
  EXPECT_EQ(outcome.Planet.Factories, 32'767);
  EXPECT_EQ(outcome.FactoriesBuilt, 7);
  EXPECT_EQ(outcome.Planet.Megacredits, kMostLong - 21);
  // Starts from the full count, where one more factory would no longer fit the field.
  const OrdersOutcome again = ApplyTurnOrders(outcome.Planet, {.Factories = 1}, settings, true);
  EXPECT_EQ(again.Planet.Factories, 32'767);
}

// MAXFAC, MAXMIN and MAXDEF below the counts: the build-out keeps them.
TEST(OrdersTest, BuildOutStopsAtTargetsAndKeepsWhatIsAbove) {
  rules::Settings settings;
  settings.MaxFac = 10;
  settings.MaxMin = 0;
  settings.MaxDef = 45;
  record::PlanetRecord planet = WithoutStructures(SmallColony(20, 1000, 1000));
  // Must follow WithoutStructures, which sets defences to 0. Going from 40 to the target of 45
  // takes 5 defences at 10 MCs, the whole drop from 1000 to 950.
  planet.Defenses = 40;
  const OrdersOutcome outcome = ApplyTurnOrders(planet, BuildOutOrders(), settings, true);
  EXPECT_EQ(outcome.Planet.Factories, 20);
  EXPECT_EQ(outcome.Planet.Mines, 0);
  EXPECT_EQ(outcome.Planet.Defenses, 45);
  EXPECT_EQ(outcome.Planet.Megacredits, 950);
  // A count is not held to the target, only to the limit.
  EXPECT_EQ(ApplyTurnOrders(planet, {.Mines = 7}, settings, true).Planet.Mines, 7);
}

struct TaxCase {
  const char* name;
  record::PlanetRecord planet;
  Orders orders;
  int16_t colonistTax, nativeTax;
};

TEST(OrdersTest, RatesAreSetWhereThereIsSomeoneToTax) {
  record::PlanetRecord taxed = NativePlanet(1000, 10'000, 1, 5);
  // Two different non-zero rates, so that a kept tax, a tax set to 0 and a mix-up of the two
  // fields would all show.
  taxed.ColonistTax = 5;
  taxed.NativeTax = 7;
  record::PlanetRecord barren = PlanetAt(50);
  barren.ColonistTax = 5;
  barren.NativeTax = 7;
  record::PlanetRecord nativesOnly = taxed;
  nativesOnly.ColonistClans = 0;
  // 0 and 100 are both valid rates: the first row really moves the native tax from 7 to 0, while
  // 101 and -2 are ignored. Colonists and natives are judged separately, so nativesOnly takes the
  // native rate and keeps its colonist tax of 5.
  const TaxCase cases[] = {
      {"rates given", taxed, {.ColonistTax = 20, .NativeTax = 0}, 20, 0},
      {"rates at the top of the range", taxed, {.ColonistTax = 100, .NativeTax = 100}, 100, 100},
      {"rates out of range keep the taxes", taxed, {.ColonistTax = 101, .NativeTax = -2}, 5, 7},
      {"no colonists and no natives",
       barren,
       {.ColonistTax = 20, .ColonistSteady = true, .NativeTax = 20, .NativeBest = true},
       5,
       7},
      {"a rate for natives, no colonists",
       nativesOnly,
       {.ColonistTax = 20, .NativeTax = 20},
       5,
       20},
      // The best native tax needs colonists to collect it.
      {"«mejor» without colonists", nativesOnly, {.NativeBest = true}, 5, 7},
  };
  for (const TaxCase& c : cases) {
    const rules::Settings settings;
    const record::PlanetRecord after = ApplyTurnOrders(c.planet, c.orders, settings, true).Planet;
    EXPECT_EQ(after.ColonistTax, c.colonistTax) << c.name;
    EXPECT_EQ(after.NativeTax, c.nativeTax) << c.name;
  }
}

// «estable» and «mejor» win over a rate given with them, and set the rate
// that the row of the record after the builds names.
TEST(OrdersTest, SteadyAndBestTaxesAreTheRowsFiguresAfterTheBuilds) {
  ProjectionFixture fixture;
  record::PlanetRecord planet = NativePlanet(1000, 10'000, 1, 5);
  planet.ColonistHappiness = 80;
  planet.NativeHappiness = 80;
  // Enough for both builds, which take 130 x 3 + 228 x 4 = 1302 MCs and 358 supplies; a partial
  // build would leave a different planet to tax.
  planet.Megacredits = 2000;
  planet.Supplies = 500;
  const Orders orders{.ColonistTax = 50,
                      .ColonistSteady = true,
                      .NativeTax = 50,
                      .NativeBest = true,
                      .Factories = 130,
                      .Mines = 228};
  const OrdersOutcome outcome = ApplyTurnOrders(planet, orders, fixture.settings, true);
  ASSERT_EQ(outcome.FactoriesBuilt, 130);
  ASSERT_EQ(outcome.MinesBuilt, 228);
  const PlanetRow row = MakePlanetRow(fixture.Block(outcome.Planet));
  EXPECT_NE(outcome.Planet.ColonistTax, 50);
  EXPECT_TRUE(row[FigureColumn("colonos_impuesto_estable")].Is(outcome.Planet.ColonistTax));
  EXPECT_TRUE(row[FigureColumn("impuesto_futuro")].Is(outcome.Planet.NativeTax));
  // The structures built make the colonists less content: before them the
  // steady rate was higher.
  const PlanetRow before = MakePlanetRow(fixture.Block(planet));
  // Proves the order of steps: a steady rate picked before the builds would be this higher one and
  // fail the comparison above.
  EXPECT_GT(before[FigureColumn("colonos_impuesto_estable")].Integer, outcome.Planet.ColonistTax);
}

}  // namespace
}  // namespace keldran::analysis
