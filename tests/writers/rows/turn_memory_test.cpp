#include "writers/rows/turn_memory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/settings.h"
#include "tools/sample_game.h"

namespace keldran::writers::rows {
namespace {

struct TwoTurns {
  gamedata::GameData game;
  gamedata::RouteTable routes;
  rules::Settings settings = rules::DefaultSettings(3);
  std::vector<EarlierTurn> earlier;
  std::vector<record::PlanetRecord> before = tools::SamplePlanets();

  explicit TwoTurns(int16_t earlierTurn, int16_t turn = 46) {
    game.TurnNumber = turn;
    game.PlanetTable = tools::SampleNextTurnPlanets();
    game.PlanetNames[7] = "Elonnor";
    earlier.push_back({earlierTurn, before});
  }
  TurnMemoryView View() const { return ViewTurnMemory({game, routes, settings, 3, earlier}); }
};

std::vector<int16_t> Ids(const std::vector<NamedPlanet>& planets) {
  std::vector<int16_t> ids;
  for (const NamedPlanet& planet : planets) ids.push_back(planet.PlanetId);
  return ids;
}

TEST(TurnMemoryTest, WonLostTotalsAndTheForecastsMisses) {
  const TurnMemoryView view = TwoTurns(45).View();
  ASSERT_EQ(view.EarlierTurn, 45);
  EXPECT_EQ(Ids(view.Gained), (std::vector<int16_t>{320}));
  EXPECT_EQ(Ids(view.Lost), (std::vector<int16_t>{7}));
  EXPECT_EQ(view.Lost.front().Name, "Elonnor");
  EXPECT_EQ(view.AtEarlier.Planets, 23);
  EXPECT_EQ(view.Now.Planets, 23);
  // The ten built on 214, the 40 of 320 won, none lost with 7.
  EXPECT_EQ(view.Now.Mines - view.AtEarlier.Mines, 10 + 40 - 0);
  ASSERT_EQ(Ids({view.Misses[0].Planet, view.Misses[1].Planet}), (std::vector<int16_t>{214, 250}));
  EXPECT_EQ(view.Misses[1].Fields.size(), 1u);
  EXPECT_EQ(view.Misses[1].Fields[0].Column, "colonos_impuesto");
  EXPECT_EQ(view.Matched, 22u - 2u);  // own at both, less the two the player changed
  EXPECT_FALSE(view.GapTooLong);
}

TEST(TurnMemoryTest, NoEarlierTurnAndAGapTooLong) {
  TwoTurns none(45);
  none.earlier.clear();
  EXPECT_FALSE(none.View().EarlierTurn);
  const TurnMemoryView far = TwoTurns(45, 146).View();
  EXPECT_TRUE(far.GapTooLong);
  EXPECT_TRUE(far.Misses.empty());
  EXPECT_EQ(far.Matched, 0u);
  EXPECT_FALSE(TwoTurns(45, 145).View().GapTooLong);
}

}  // namespace
}  // namespace keldran::writers::rows
