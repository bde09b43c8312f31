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
    const OrdersOutcome outcome = ApplyTurnOrders(c.planet, c.orders, settings);
    EXPECT_EQ(outcome.Planet.Factories, c.after.factories) << c.name;
    EXPECT_EQ(outcome.Planet.Mines, c.after.mines) << c.name;
    EXPECT_EQ(outcome.Planet.Defenses, c.after.defenses) << c.name;
    EXPECT_EQ(outcome.Planet.Megacredits, c.after.megacredits) << c.name;
    EXPECT_EQ(outcome.Planet.Supplies, c.after.supplies) << c.name;
    EXPECT_EQ(outcome.SuppliesSold, c.after.sold) << c.name;
    EXPECT_EQ(outcome.SuppliesSoldToBuild, c.after.soldToBuild) << c.name;
    EXPECT_EQ(outcome.FactoriesBuilt, c.after.factories - c.planet.Factories) << c.name;
  }
}

// The 16-bit counts stop at their limit, which saturates at 32,767.
TEST(OrdersTest, CountsNeverWrapTheirField) {
  record::PlanetRecord planet = Colony(2'000'000'000, 0, 100);
  planet.Factories = 32'760;
  planet.Megacredits = kMostLong;
  planet.Supplies = kMostLong;
  const rules::Settings settings;
  const OrdersOutcome outcome = ApplyTurnOrders(planet, {.Factories = 32'767}, settings);
  EXPECT_EQ(outcome.Planet.Factories, 32'767);
  EXPECT_EQ(outcome.FactoriesBuilt, 7);
  EXPECT_EQ(outcome.Planet.Megacredits, kMostLong - 21);
  const OrdersOutcome again = ApplyTurnOrders(outcome.Planet, {.Factories = 1}, settings);
  EXPECT_EQ(again.Planet.Factories, 32'767);
}

// MAXFAC, MAXMIN and MAXDEF below the counts: the build-out keeps them.
TEST(OrdersTest, BuildOutStopsAtTargetsAndKeepsWhatIsAbove) {
  rules::Settings settings;
  settings.MaxFac = 10;
  settings.MaxMin = 0;
  settings.MaxDef = 45;
  record::PlanetRecord planet = WithoutStructures(SmallColony(20, 1000, 1000));
  planet.Defenses = 40;
  const OrdersOutcome outcome = ApplyTurnOrders(planet, BuildOutOrders(), settings);
  EXPECT_EQ(outcome.Planet.Factories, 20);
  EXPECT_EQ(outcome.Planet.Mines, 0);
  EXPECT_EQ(outcome.Planet.Defenses, 45);
  EXPECT_EQ(outcome.Planet.Megacredits, 950);
  // A count is not held to the target, only to the limit.
  EXPECT_EQ(ApplyTurnOrders(planet, {.Mines = 7}, settings).Planet.Mines, 7);
}

struct TaxCase {
  const char* name;
  record::PlanetRecord planet;
  Orders orders;
  int16_t colonistTax, nativeTax;
};

TEST(OrdersTest, RatesAreSetWhereThereIsSomeoneToTax) {
  record::PlanetRecord taxed = NativePlanet(1000, 10'000, 1, 5);
  taxed.ColonistTax = 5;
  taxed.NativeTax = 7;
  record::PlanetRecord barren = PlanetAt(50);
  barren.ColonistTax = 5;
  barren.NativeTax = 7;
  record::PlanetRecord nativesOnly = taxed;
  nativesOnly.ColonistClans = 0;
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
    const record::PlanetRecord after = ApplyTurnOrders(c.planet, c.orders, settings).Planet;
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
  planet.Megacredits = 2000;
  planet.Supplies = 500;
  const Orders orders{.ColonistTax = 50,
                      .ColonistSteady = true,
                      .NativeTax = 50,
                      .NativeBest = true,
                      .Factories = 130,
                      .Mines = 228};
  const OrdersOutcome outcome = ApplyTurnOrders(planet, orders, fixture.settings);
  ASSERT_EQ(outcome.FactoriesBuilt, 130);
  ASSERT_EQ(outcome.MinesBuilt, 228);
  const PlanetRow row = MakePlanetRow(fixture.Block(outcome.Planet));
  EXPECT_NE(outcome.Planet.ColonistTax, 50);
  EXPECT_TRUE(row[FigureColumn("colonos_impuesto_estable")].Is(outcome.Planet.ColonistTax));
  EXPECT_TRUE(row[FigureColumn("impuesto_futuro")].Is(outcome.Planet.NativeTax));
  // The structures built make the colonists less content: before them the
  // steady rate was higher.
  const PlanetRow before = MakePlanetRow(fixture.Block(planet));
  EXPECT_GT(before[FigureColumn("colonos_impuesto_estable")].Integer, outcome.Planet.ColonistTax);
}

rules::Settings Floors(int32_t colonists, int32_t natives) {
  rules::Settings settings;
  settings.FelCol = colonists;
  settings.FelNat = natives;
  return settings;
}

struct FloorCase {
  const char* name;
  record::PlanetRecord planet;
  Orders orders;
  rules::Settings settings;
  int16_t colonistTax, nativeTax;
};

// 1,000 clans at 50 degrees and no structures change their happiness by
// trunc(9.68 - 0.85 r) at rate r. 20 colonist clans collect at most 20 MCs
// from the natives, whose happiness changes by trunc(6.5 - 0.85 r).
TEST(OrdersTest, FloorTaxesAndWhichTaxOrderHolds) {
  const record::PlanetRecord happy = Colony(1000, 5, 100);
  record::PlanetRecord below = Colony(1000, 5, 65);
  record::PlanetRecord unhappy = Colony(1000, 5, 40);
  record::PlanetRecord natives = NativePlanet(20, 10'000, 1, 5);
  natives.ColonistTax = 5;
  natives.NativeTax = 7;
  record::PlanetRecord richNatives = NativePlanet(1000, 10'000, 1, 5);
  record::PlanetRecord unhappyNatives = natives;
  unhappyNatives.NativeHappiness = 20;
  const Orders colonistFloor{.ColonistFloor = true};
  const Orders nativeFloor{.NativeFloor = true};
  const FloorCase cases[] = {
      {"a floor of 70: 47 % gives -30", happy, colonistFloor, Floors(70, 70), 47, 0},
      {"a floor of 100: 12 % gives 0", happy, colonistFloor, Floors(100, 70), 12, 0},
      {"a floor of 0: every rate keeps it", happy, colonistFloor, Floors(0, 70), 100, 0},
      {"already below the floor: up to it, +5 at 5 %", below, colonistFloor, Floors(70, 70), 5, 0},
      {"a floor no rate reaches: 0 %", unhappy, colonistFloor, Floors(70, 70), 0, 0},
      // 2 % to 44 % keep them at 70 and all bring the 20 MCs: the lowest.
      {"natives at a floor where rates bring the same", natives, nativeFloor, Floors(70, 70), 5, 2},
      {"natives at a floor no rate reaches", unhappyNatives, nativeFloor, Floors(70, 70), 5, 0},
      // At a floor of 0 the colonists' 100 % and the natives' 100 % (1,000
      // MCs); «mejor» would stop at 44 %, the steady tax at 11 %.
      {"the floor wins over «estable», «mejor» and rates",
       richNatives,
       {.ColonistTax = 30,
        .ColonistSteady = true,
        .NativeTax = 30,
        .NativeBest = true,
        .ColonistFloor = true,
        .NativeFloor = true},
       Floors(0, 0),
       100,
       100},
      {"growing first wins over the floor",
       happy,
       {.ColonistFloor = true, .ColonistGrowUntil = 46},
       Floors(70, 70),
       0,
       0},
      // No colonists to collect: every rate brings nothing, the lowest is 0.
      {"natives' floor without colonists",
       [&] {
         record::PlanetRecord alone = natives;
         alone.ColonistClans = 0;
         return alone;
       }(),
       nativeFloor, Floors(70, 70), 5, 0},
  };
  for (const FloorCase& c : cases) {
    const record::PlanetRecord after = ApplyTurnOrders(c.planet, c.orders, c.settings).Planet;
    EXPECT_EQ(after.ColonistTax, c.colonistTax) << c.name;
    EXPECT_EQ(after.NativeTax, c.nativeTax) << c.name;
  }
}

// What a turn built under «respetar límites», and which limits held a unit
// back.
struct Kept {
  int16_t factories, mines, defenses;
  int32_t megacredits, supplies;
  std::array<bool, kPlanLimits> held;  // of the structure the case watches
};

struct KeepCase {
  const char* name;
  record::PlanetRecord planet;
  Orders orders;
  rules::Settings settings;
  Structure watched;
  Kept kept;
};

record::PlanetRecord WithMines(record::PlanetRecord planet, int16_t mines, int32_t megacredits,
                               int32_t supplies) {
  planet.Mines = mines;
  planet.Megacredits = megacredits;
  planet.Supplies = supplies;
  return planet;
}

rules::Settings Reserve(int32_t megacredits) {
  rules::Settings settings;
  settings.Reserva = megacredits;
  return settings;
}

// 1,000 clans at 50 degrees: 10 - 0.32 - structures / 300 is just above 9
// with 205 mines, just below with 206, so at tax 0 a happiness of 61 rises
// to 70 with the 205th mine and to 69 with the 206th (the limit is 228).
TEST(OrdersTest, KeepingTheLimitsHoldsBackUnitsOneByOne) {
  const record::PlanetRecord colony = Colony(1000, 0, 61);
  const Orders mines{.MinesOut = true, .KeepLimits = true};
  constexpr std::array<bool, kPlanLimits> kNone{};
  constexpr std::array<bool, kPlanLimits> kColonists{true, false, false};
  constexpr std::array<bool, kPlanLimits> kReserve{false, false, true};
  const KeepCase cases[] = {
      {"one unit allowed",
       WithMines(colony, 204, 1000, 100),
       mines,
       Floors(70, 70),
       Structure::Mines,
       {0, 205, 0, 996, 99, kColonists}},
      {"none allowed",
       WithMines(colony, 205, 1000, 100),
       mines,
       Floors(70, 70),
       Structure::Mines,
       {0, 205, 0, 1000, 100, kColonists}},
      {"without the limits, up to the limit",
       WithMines(colony, 205, 1000, 100),
       {.MinesOut = true},
       Floors(70, 70),
       Structure::Mines,
       {0, 228, 0, 908, 77, kNone}},
      // At 50 the happiness is below the floor either way: the 205th mine
      // keeps it at 59, the 206th would lower it.
      {"below the floor, no lower",
       WithMines(Colony(1000, 0, 50), 204, 1000, 100),
       mines,
       Floors(70, 70),
       Structure::Mines,
       {0, 205, 0, 996, 99, kColonists}},
      {"the reserve met exactly",
       WithMines(colony, 0, 103, 10),
       {.FactoriesOut = true, .KeepLimits = true},
       Reserve(100),
       Structure::Factories,
       {1, 0, 0, 100, 9, kReserve}},
      {"the reserve one short",
       WithMines(colony, 0, 102, 10),
       {.FactoriesOut = true, .KeepLimits = true},
       Reserve(100),
       Structure::Factories,
       {0, 0, 0, 102, 10, kReserve}},
      // Each factory sells the 3 MCs it lacks above the reserve; the third
      // finds 2 supplies, one short of a sale and its own.
      {"selling to build leaves the reserve",
       WithMines(colony, 0, 100, 10),
       {.SellToBuild = true, .FactoriesOut = true, .KeepLimits = true},
       Reserve(100),
       Structure::Factories,
       {2, 0, 0, 100, 2, kReserve}},
      // Defences change no happiness: with the colonists far below their
      // floor only the MCs stop them (10 MCs each).
      {"defences held by the reserve alone",
       WithMines(Colony(1000, 0, 0), 0, 125, 10),
       {.DefensesOut = true, .KeepLimits = true},
       Reserve(100),
       Structure::Defenses,
       {0, 0, 2, 105, 8, kReserve}},
      {"a count kept within the limits",
       WithMines(colony, 204, 1000, 100),
       {.Mines = 5, .KeepLimits = true},
       Floors(70, 70),
       Structure::Mines,
       {0, 205, 0, 996, 99, kColonists}},
      {"one structure's build-out, the others' counts",
       WithMines(Colony(1000, 0, 100), 0, 1000, 1000),
       {.Factories = 2, .Mines = 3, .DefensesOut = true},
       rules::Settings{},
       Structure::Defenses,
       {2, 3, 81, 172, 914, kNone}},
  };
  for (const KeepCase& c : cases) {
    const OrdersOutcome outcome = ApplyTurnOrders(c.planet, c.orders, c.settings);
    EXPECT_EQ(outcome.Planet.Factories, c.kept.factories) << c.name;
    EXPECT_EQ(outcome.Planet.Mines, c.kept.mines) << c.name;
    EXPECT_EQ(outcome.Planet.Defenses, c.kept.defenses) << c.name;
    EXPECT_EQ(outcome.Planet.Megacredits, c.kept.megacredits) << c.name;
    EXPECT_EQ(outcome.Planet.Supplies, c.kept.supplies) << c.name;
    EXPECT_EQ(outcome.HeldBack[static_cast<std::size_t>(c.watched)], c.kept.held) << c.name;
  }
}

// The natives' floor holds builds back too, and builds come before the
// taxes: the floor taxes then keep both races at their floors. The natives
// at 94 gain trunc(6.5 - structures / 200) at tax 0: 5 up to 300
// structures, so 130 factories and 170 mines.
TEST(OrdersTest, BuildsWithinTheLimitsLeaveTheFloorTaxesAFloorToKeep) {
  record::PlanetRecord planet = NativePlanet(1000, 10'000, 1, 5);
  planet.NativeHappiness = 94;
  planet.Megacredits = 5000;
  planet.Supplies = 5000;
  const rules::Settings settings = Floors(95, 99);
  const Orders orders{.ColonistFloor = true,
                      .NativeFloor = true,
                      .FactoriesOut = true,
                      .MinesOut = true,
                      .KeepLimits = true};
  const OrdersOutcome outcome = ApplyTurnOrders(planet, orders, settings);
  EXPECT_EQ(outcome.FactoriesBuilt, 130);
  EXPECT_EQ(outcome.MinesBuilt, 170);
  EXPECT_TRUE(outcome.HeldBack[static_cast<std::size_t>(Structure::Mines)][1]);
  ProjectionFixture fixture;
  fixture.settings = settings;
  const PlanetAnalysis block = fixture.Block(outcome.Planet, 3);
  EXPECT_GE(block.Colonists.ColonistHappinessNext, 95);
  EXPECT_GE(block.Natives.NativeHappinessNext, 99);
  // One more factory would have broken the natives' floor at tax 0.
  record::PlanetRecord more = outcome.Planet;
  more.NativeTax = 0;
  ++more.Mines;
  EXPECT_LT(fixture.Block(more, 3).Natives.NativeHappinessNext, 99);
}

// Growing first: tax 0 before the turn, then the other order or the tax
// the planet had at T.
TEST(OrdersTest, GrowingFirstUntilATurnThenTheOtherOrder) {
  ProjectionFixture fixture;
  fixture.game.TurnNumber = 45;
  const record::PlanetRecord planet = Colony(1000, 12, 100);
  struct Case {
    Orders orders;
    std::array<int16_t, 4> taxes;  // turns 45 to 48
  } const cases[] = {
      {{.ColonistGrowUntil = 46}, {0, 12, 12, 12}},
      {{.ColonistGrowUntil = 48}, {0, 0, 0, 12}},
      {{.ColonistTax = 30, .ColonistGrowUntil = 46}, {0, 30, 30, 30}},
      {{.ColonistTax = 30}, {30, 30, 30, 30}},
  };
  for (const Case& c : cases) {
    const std::vector<PlanetAnalysis> rows = ForecastPlanet(planet, fixture.Context(), 3, c.orders);
    for (std::size_t turn = 0; turn < rows.size(); ++turn)
      EXPECT_EQ(rows[turn].Planet.ColonistTax, c.taxes[turn])
          << c.orders.ColonistGrowUntil << " turn " << 45 + turn;
  }
}

}  // namespace
}  // namespace keldran::analysis
