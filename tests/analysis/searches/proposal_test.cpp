// The proposal against plans walked by the planner itself: it keeps the
// limits, never trades clans for structures, it is worth at least every
// plan of the six families that does neither (each walked here in full),
// and its value is the planner's rows'.
#include "analysis/searches/proposal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/forecast.h"
#include "analysis/population_figures.h"
#include "analysis/projection_fixture.h"
#include "rules/taxes.h"
#include "support/random_planets.h"
#include "tools/sample_game.h"

namespace keldran::analysis {
namespace {

using record::PlanetRecord;

int16_t ColonistsAtTaxZero(const PlanetRecord& planet) {
  return HappinessNextTurn(
      planet.ColonistHappiness,
      rules::ColonistHappinessChange(planet.ColonistClans, record::Temperature(planet),
                                     planet.Mines, planet.Factories, 0));
}

int16_t NativesAtTaxZero(const PlanetRecord& planet) {
  return HappinessNextTurn(
      planet.NativeHappiness,
      rules::NativeHappinessChange(planet.NativeGovernment, planet.NativeClans, planet.Mines,
                                   planet.Factories, 0, planet.NativeRace));
}

// A plan as the planner walks it.
struct Walked {
  std::vector<PlanetAnalysis> rows;
  bool keepsLimits = true;
  int64_t value = 0;
};

Walked Walk(const PlanetRecord& planet, const AnalysisContext& context, int turns,
            const Orders& orders) {
  const rules::Settings& settings = context.Settings;
  Walked walked{ForecastPlanet(planet, context, turns, orders)};
  PlanetRecord before = planet;
  for (const PlanetAnalysis& row : walked.rows) {
    const PlanetRecord& after = row.Planet;
    const int32_t colonistsLeast = std::min(
        {settings.FelCol, int32_t{after.ColonistHappiness}, int32_t{ColonistsAtTaxZero(before)}});
    if (row.Colonists.ColonistHappinessNext < colonistsLeast) walked.keepsLimits = false;
    if (after.NativeClans != 0) {
      const int32_t nativesLeast = std::min(
          {settings.FelNat, int32_t{after.NativeHappiness}, int32_t{NativesAtTaxZero(before)}});
      if (row.Natives.NativeHappinessNext < nativesLeast) walked.keepsLimits = false;
    }
    if (planet.Megacredits >= settings.Reserva && after.Megacredits < settings.Reserva)
      walked.keepsLimits = false;
    before = NextTurnState(row);
  }
  const PlanetRecord& last = walked.rows.back().Planet;
  walked.value = int64_t{last.Megacredits} + last.Supplies +
                 settings.ValorMin * (int64_t{last.SurfaceNeutronium} + last.SurfaceDuranium +
                                      last.SurfaceTritanium + last.SurfaceMolybdenum);
  return walked;
}

// The six families, orders on a race the planet lacks left out.
std::vector<Orders> SixFamilies(const PlanetRecord& planet, int16_t turnNumber, int turns) {
  const bool colonists = planet.ColonistClans != 0;
  const bool natives = planet.NativeClans != 0;
  const Orders floors{.ColonistFloor = colonists, .NativeFloor = natives};
  std::vector<Orders> plans = {
      Orders{}, {.ColonistSteady = colonists, .NativeBest = natives}, floors};
  for (bool sell : {false, true})
    for (int builds = 1; builds <= 3; ++builds) {
      Orders orders = floors;
      orders.KeepLimits = true;
      orders.SellToBuild = sell;
      orders.FactoriesOut = builds != 2;
      orders.MinesOut = builds != 1;
      plans.push_back(orders);
    }
  for (int16_t rate = 0; rate <= 100; ++rate) {
    if (colonists) plans.push_back({.ColonistTax = rate, .NativeFloor = natives});
    if (natives) plans.push_back({.NativeTax = rate, .ColonistFloor = colonists});
  }
  for (int turn = 1; turn <= turns && colonists; ++turn) {
    Orders orders = floors;
    orders.ColonistGrowUntil = static_cast<int16_t>(turnNumber + turn);
    plans.push_back(orders);
  }
  return plans;
}

// Whether a plan ends with fewer colonist clans than the same orders
// without their builds: a proposal never trades clans for structures.
bool BuildsCostClans(const PlanetRecord& planet, const AnalysisContext& context, int turns,
                     Orders orders, const Walked& walked) {
  if (!orders.FactoriesOut && !orders.MinesOut) return false;
  orders.FactoriesOut = orders.MinesOut = orders.SellToBuild = orders.KeepLimits = false;
  const Walked taxesAlone = Walk(planet, context, turns, orders);
  return walked.rows.back().Planet.ColonistClans < taxesAlone.rows.back().Planet.ColonistClans;
}

// The proposal without one race's tax order: that race's tax left as it is.
Orders WithoutColonistOrder(Orders orders) {
  orders.ColonistTax = Orders{}.ColonistTax;
  orders.ColonistSteady = orders.ColonistFloor = false;
  orders.ColonistGrowUntil = 0;
  return orders;
}

Orders WithoutNativeOrder(Orders orders) {
  orders.NativeTax = Orders{}.NativeTax;
  orders.NativeBest = orders.NativeFloor = false;
  return orders;
}

rules::Settings Limits(int16_t race, int32_t felCol, int32_t felNat, int32_t reserva,
                       int32_t valorMin) {
  rules::Settings settings = rules::DefaultSettings(race);
  settings.FelCol = felCol;
  settings.FelNat = felNat;
  settings.Reserva = reserva;
  settings.ValorMin = valorMin;
  return settings;
}

// A limit holds builds back only where the plan keeps the limits, and a
// held structure's count is what the plan built of it in all.
void ExpectHeldBuildsOfItsRows(const Proposal& proposal, const PlanetRecord& first,
                               const PlanetRecord& last, const std::string& name) {
  for (const HeldBuild& held : proposal.HeldBy) {
    if (!held.Held) continue;
    EXPECT_TRUE(proposal.Orders.KeepLimits) << name;
    const int32_t built = held.Of == Structure::Factories ? last.Factories - first.Factories
                          : held.Of == Structure::Mines   ? last.Mines - first.Mines
                                                          : last.Defenses - first.Defenses;
    EXPECT_EQ(held.Built, built) << name;
  }
}

TEST(ProposalTest, KeepsTheLimitsAndIsWorthAtLeastEveryFamilyPlanThatDoes) {
  struct Case {
    int turns;
    int32_t felCol, felNat, reserva, valorMin;
    int16_t turn = 45;
  } const cases[] = {{1, 70, 70, 0, 1},
                     {6, 40, 90, 500, 0},
                     {12, 100, 0, 2000, 1000},
                     {30, 70, 70, 100, 1},
                     {10, 70, 70, 0, 1, 32757}};  // the forecast's last turn at the horizon
  for (int16_t race = 1; race <= 11; ++race)
    for (const Case& c : cases) {
      const rules::Settings settings = Limits(race, c.felCol, c.felNat, c.reserva, c.valorMin);
      const AnalysisContext context{settings, race, c.turn};
      for (const PlanetRecord& planet :
           testing::RandomPlanets(static_cast<unsigned>(race * 131 + c.turns), 8)) {
        const Proposal proposal = ProposePlan(planet, context, c.turns);
        const std::string name = "race " + std::to_string(race) + " planet " +
                                 std::to_string(planet.PlanetId) + " turns " +
                                 std::to_string(c.turns);
        ASSERT_TRUE(proposal.Plannable) << name;
        const Walked proposed = Walk(planet, context, c.turns, proposal.Orders);
        EXPECT_EQ(proposed.value, proposal.Value) << name;
        EXPECT_EQ(Walk(planet, context, c.turns, Orders{}).value, proposal.ValueWithoutOrders)
            << name;
        EXPECT_TRUE(proposed.keepsLimits || proposal.Orders == Orders{}) << name;
        ExpectHeldBuildsOfItsRows(proposal, planet, proposed.rows.back().Planet, name);
        EXPECT_FALSE(BuildsCostClans(planet, context, c.turns, proposal.Orders, proposed)) << name;
        auto keeps = [&](const Orders& orders, const Walked& walked) {
          return walked.keepsLimits && !BuildsCostClans(planet, context, c.turns, orders, walked);
        };
        for (const Orders& family : SixFamilies(planet, c.turn, c.turns)) {
          const Walked walked = Walk(planet, context, c.turns, family);
          if (keeps(family, walked)) {
            EXPECT_GE(proposal.Value, walked.value) << name;
          }
        }
        // A tax order it gives is worth something: without it the plan is
        // worth less, or breaks a limit.
        for (const Orders& fewer :
             {WithoutColonistOrder(proposal.Orders), WithoutNativeOrder(proposal.Orders)}) {
          if (fewer == proposal.Orders) continue;
          const Walked walked = Walk(planet, context, c.turns, fewer);
          if (keeps(fewer, walked)) {
            EXPECT_LT(walked.value, proposal.Value) << name;
          }
        }
      }
    }
}

// Mirenor (250) of the sample game: at its tax its colonists' happiness
// falls; under its proposal it never falls, below 70, and never below it.
TEST(ProposalTest, MirenorsColonistsNoLongerGrowUnhappier) {
  const std::vector<PlanetRecord> planets = tools::SamplePlanets();
  const auto mirenor = std::find_if(planets.begin(), planets.end(),
                                    [](const PlanetRecord& p) { return p.PlanetId == 250; });
  ASSERT_NE(mirenor, planets.end());
  const rules::Settings settings = rules::DefaultSettings(3);
  const AnalysisContext context{settings, 3, 45};
  auto falls = [&](const Orders& orders) {
    for (const PlanetAnalysis& row : ForecastPlanet(*mirenor, context, 20, orders))
      if (row.Colonists.ColonistHappinessNext < std::min<int16_t>(70, row.Planet.ColonistHappiness))
        return true;
    return false;
  };
  ASSERT_TRUE(falls(Orders{}));
  EXPECT_FALSE(falls(ProposePlan(*mirenor, context, 20).Orders));
}

// Oriodia (201) of the sample game: its amorphous natives pay nothing and
// are taxed nothing already, so its proposal gives them no order.
TEST(ProposalTest, NoOrderForNativesThatPayNothing) {
  const std::vector<PlanetRecord> planets = tools::SamplePlanets();
  const auto oriodia = std::find_if(planets.begin(), planets.end(),
                                    [](const PlanetRecord& p) { return p.PlanetId == 201; });
  ASSERT_NE(oriodia, planets.end());
  ASSERT_EQ(oriodia->NativeTax, 0);
  const rules::Settings settings = rules::DefaultSettings(3);
  const Proposal proposal = ProposePlan(*oriodia, AnalysisContext{settings, 3, 45}, 10);
  EXPECT_EQ(WithoutNativeOrder(proposal.Orders), proposal.Orders);
  EXPECT_NE(proposal.Orders, Orders{});
}

// The natives at 92 gain 6 at tax 0 up to 100 structures and less beyond,
// short of their floor of 99 either way: at the first turn the proposal
// builds no more than keeps that 6, and says the natives held it back.
TEST(ProposalTest, SaysWhichLimitHeldItsBuildsBack) {
  record::PlanetRecord planet = NativePlanet(1000, 10'000, 1, 5);
  planet.NativeHappiness = 92;
  planet.Megacredits = 5000;
  planet.Supplies = 5000;
  rules::Settings settings = rules::DefaultSettings(3);
  settings.FelNat = 99;
  const AnalysisContext context{settings, 3, 45};
  const Proposal proposal = ProposePlan(planet, context, 30);
  ASSERT_TRUE(proposal.Orders.KeepLimits);
  const HeldBuild& held = proposal.HeldBy[static_cast<std::size_t>(PlanLimit::NativeHappiness)];
  EXPECT_TRUE(held.Held);
  EXPECT_EQ(held.Of, Structure::Factories);
  const PlanetRecord first = ForecastPlanet(planet, context, 30, proposal.Orders).front().Planet;
  EXPECT_EQ(first.Mines + first.Factories, 100);
  EXPECT_FALSE(proposal.HeldBy[static_cast<std::size_t>(PlanLimit::Reserve)].Held);
  // The same search twice: the same proposal.
  EXPECT_EQ(ProposePlan(planet, context, 30), proposal);
}

TEST(ProposalTest, APlanetOutsideZeroToAHundredDegreesIsNotPlanned) {
  ProjectionFixture fixture;
  for (int16_t temperature : {-1, 101}) {
    record::PlanetRecord planet = Colony(1000, 12, 100);
    planet.TemperatureCode = static_cast<int16_t>(100 - temperature);
    const Proposal proposal = ProposePlan(planet, fixture.Context(3), 10);
    EXPECT_FALSE(proposal.Plannable) << temperature;
    EXPECT_EQ(proposal.Orders, Orders{}) << temperature;
    EXPECT_EQ(proposal.Value, proposal.ValueWithoutOrders) << temperature;
  }
}

}  // namespace
}  // namespace keldran::analysis
