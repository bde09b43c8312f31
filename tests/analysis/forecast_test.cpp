#include "analysis/forecast.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "analysis/projection_fixture.h"

namespace keldran::analysis {
namespace {

constexpr int32_t kMostLong = std::numeric_limits<int32_t>::max();

// Humanoides under a Feudal government beside 1,000 colonist clans, with
// mines, factories and two minerals: one brought up in full, one whose
// ground runs out.
record::PlanetRecord WorkingPlanet() {
  record::PlanetRecord planet = NativePlanet(1000, 10'000, 1, 5);
  planet.ColonistTax = 10;
  planet.ColonistHappiness = 90;
  planet.NativeTax = 10;
  planet.Mines = 100;
  planet.Factories = 20;
  planet.Defenses = 7;
  planet.Megacredits = 500;
  planet.Supplies = 50;
  planet.SurfaceNeutronium = 10;
  planet.GroundNeutronium = 1000;
  planet.DensityNeutronium = 50;
  planet.GroundDuranium = 30;
  planet.DensityDuranium = 70;
  return planet;
}

TEST(ForecastTest, NextTurnTakesEachFigureTheBlockShowsForNextTurn) {
  ProjectionFixture fixture;
  fixture.settings.RatioMin = 100;
  const record::PlanetRecord planet = WorkingPlanet();
  const PlanetAnalysis block = fixture.Block(planet);
  const record::PlanetRecord next = NextTurnState(block);
  // The block: colonists grow by 16.67 clans (shown 17), natives by 133,
  // 10 + 100 MCs of taxes, 20 new supplies, 50 neutronium and the last 30
  // duranium brought up.
  EXPECT_EQ(block.Colonists.NewColonists, 1667);
  EXPECT_EQ(next.ColonistClans, 1017);
  EXPECT_EQ(next.ColonistHappiness, block.Colonists.ColonistHappinessNext);
  EXPECT_EQ(next.NativeClans, 10'133);
  EXPECT_EQ(next.NativeHappiness, 98);
  EXPECT_EQ(next.Megacredits, 610);
  EXPECT_EQ(next.Supplies, 70);
  EXPECT_EQ(next.SurfaceNeutronium, 60);
  EXPECT_EQ(next.GroundNeutronium, 950);
  EXPECT_EQ(next.SurfaceDuranium, 30);
  EXPECT_EQ(next.GroundDuranium, 0);
  // Nothing is built and no tax is changed.
  record::PlanetRecord unchanged = next;
  unchanged.ColonistClans = planet.ColonistClans;
  unchanged.ColonistHappiness = planet.ColonistHappiness;
  unchanged.NativeClans = planet.NativeClans;
  unchanged.NativeHappiness = planet.NativeHappiness;
  unchanged.Megacredits = planet.Megacredits;
  unchanged.Supplies = planet.Supplies;
  unchanged.SurfaceNeutronium = planet.SurfaceNeutronium;
  unchanged.GroundNeutronium = planet.GroundNeutronium;
  unchanged.SurfaceDuranium = planet.SurfaceDuranium;
  unchanged.GroundDuranium = planet.GroundDuranium;
  EXPECT_EQ(record::EncodePlanetRecord(unchanged), record::EncodePlanetRecord(planet));
}

struct PopulationCase {
  const char* name;
  record::PlanetRecord planet;
  int16_t playerRace;
  int32_t colonistClans;  // next turn
  int32_t nativeClans;
};

// 100 clans of Amorphous natives, growing by 4 clans a turn.
record::PlanetRecord Amorphous(int32_t colonistClans) {
  return NativePlanet(colonistClans, 100, 5, 5);
}

record::PlanetRecord HotColony(int32_t clans) {
  record::PlanetRecord planet = Colony(clans, 0, 100);
  planet.TemperatureCode = 10;  // 90 degrees
  return planet;
}

TEST(ForecastTest, ClansNextTurn) {
  const PopulationCase cases[] = {
      // 3 clans grow by 0.15 clans (shown 0); the natives eat 5.
      {"Amorphous natives eat the last clans", Amorphous(3), 1, 0, 104},
      {"Amorphous natives eat 5 clans", Amorphous(1000), 1, 1045, 104},
      // Race 6 absorbs 1,000 native clans (CAR 100) into its 1,000 clans,
      // which grow by 50 on their own; the natives grow by 400.
      {"assimilation", NativePlanet(1000, 10'000, 1, 5), 6, 2050, 9400},
      {"no assimilation for other races", NativePlanet(1000, 10'000, 1, 5), 1, 1050, 10'400},
      // 90 degrees: room for 209 clans of race 1; the rest die.
      {"above the colonist limit", HotColony(1000), 1, 209, 0},
  };
  for (const PopulationCase& c : cases) {
    ProjectionFixture fixture;
    const record::PlanetRecord next = NextTurnState(fixture.Block(c.planet, c.playerRace));
    EXPECT_EQ(next.ColonistClans, c.colonistClans) << c.name;
    EXPECT_EQ(next.NativeClans, c.nativeClans) << c.name;
  }
}

// Race 6 absorbs the last 10 native clans: the next turn's block has no
// native rows.
TEST(ForecastTest, NativesThatDieOutLeaveNoNativeRows) {
  ProjectionFixture fixture;
  const PlanetAnalysis block = fixture.Block(NativePlanet(1000, 10, 1, 5), 6);
  ASSERT_TRUE(block.Holds(BlockRow::NativeLines));
  const record::PlanetRecord next = NextTurnState(block);
  EXPECT_EQ(next.NativeClans, 0);
  EXPECT_EQ(next.ColonistClans, 1060);
  EXPECT_FALSE(fixture.Block(next, 6).Holds(BlockRow::NativeLines));
}

TEST(ForecastTest, SumsSaturateAtTheLimitsOfTheirFields) {
  ProjectionFixture fixture;
  fixture.settings.RatioMin = 100;
  record::PlanetRecord planet = WorkingPlanet();
  planet.Megacredits = kMostLong - 50;  // both incomes at once: +110
  planet.Supplies = kMostLong - 5;      // +20
  planet.SurfaceNeutronium = kMostLong;
  const record::PlanetRecord next = NextTurnState(fixture.Block(planet));
  EXPECT_EQ(next.Megacredits, kMostLong);
  EXPECT_EQ(next.Supplies, kMostLong);
  EXPECT_EQ(next.SurfaceNeutronium, kMostLong);
  EXPECT_EQ(next.GroundNeutronium, 950);
}

TEST(ForecastTest, ForecastAnalysesEachTurnAtItsNumber) {
  ProjectionFixture fixture;
  fixture.game.TurnNumber = 32'760;
  const std::vector<PlanetAnalysis> forecast =
      ForecastPlanet(WorkingPlanet(), fixture.Context(), 7);
  ASSERT_EQ(forecast.size(), 8u);
  for (std::size_t turn = 0; turn < forecast.size(); ++turn)
    EXPECT_EQ(forecast[turn].TurnNumber, 32'760 + static_cast<int>(turn));
  EXPECT_EQ(forecast[1].Planet.ColonistClans, 1017);
  EXPECT_EQ(
      forecast[7].Mining[0].DepletionTurn,
      ForecastPlanet(forecast[7].Planet, fixture.Context(), 0)[0].Mining[0].DepletionTurn + 7);
}

// The walk hands each turn as ForecastPlanet keeps it, with what its
// orders did, and ends at the first visit that says stop.
TEST(ForecastTest, WalkStopsWhereTheVisitSays) {
  ProjectionFixture fixture;
  fixture.game.TurnNumber = 45;
  const Orders orders = BuildOutOrders();
  record::PlanetRecord planet = WorkingPlanet();
  planet.Megacredits = 500;
  planet.Supplies = 500;
  const std::vector<PlanetAnalysis> forecast = ForecastPlanet(planet, fixture.Context(), 6, orders);
  std::vector<int16_t> turns;
  int32_t factoriesBuilt = 0;
  WalkForecast(planet, fixture.Context(), 6, orders,
               [&](const PlanetAnalysis& block, const OrdersOutcome& applied) {
                 const std::size_t turn = turns.size();
                 EXPECT_EQ(record::EncodePlanetRecord(block.Planet),
                           record::EncodePlanetRecord(forecast[turn].Planet))
                     << turn;
                 EXPECT_EQ(record::EncodePlanetRecord(applied.Planet),
                           record::EncodePlanetRecord(block.Planet))
                     << turn;
                 turns.push_back(block.TurnNumber);
                 factoriesBuilt += applied.FactoriesBuilt;
                 return turn < 2;
               });
  EXPECT_EQ(turns, (std::vector<int16_t>{45, 46, 47}));
  EXPECT_EQ(factoriesBuilt, forecast[2].Planet.Factories - planet.Factories);
  EXPECT_GT(factoriesBuilt, 0);
}

struct HorizonCase {
  char mode;
  int16_t value;
  int16_t turnNumber;
  int turns;
};

TEST(ForecastTest, HorizonFromTheSettings) {
  const HorizonCase cases[] = {
      {'R', 5, 45, 5},           {'A', 50, 45, 5},   // up to turn 50
      {'A', 40, 45, 10},         {'A', 45, 45, 10},  // a turn already reached
      {'A', 0, 45, 10},          {'R', 0, 45, 10},     {'\0', 0, 45, 10},
      {'A', 500, 45, 100},       {'R', 101, 45, 100},   // at most 100 turns
      {'R', 10, 32'767, 0},      {'R', 10, 32'760, 7},  // never past turn 32,767
      {'A', 32'767, 32'700, 67},
  };
  for (const HorizonCase& c : cases) {
    rules::Settings settings;
    settings.TurnosAnalisisMode = c.mode;
    settings.TurnosAnalisis = c.value;
    EXPECT_EQ(ForecastTurns(settings, c.turnNumber), c.turns)
        << c.mode << c.value << " at turn " << c.turnNumber;
  }
}

}  // namespace
}  // namespace keldran::analysis
