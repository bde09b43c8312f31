/*
 * Compares a game at one turn with planet records kept from an earlier turn, and checks what the
 * view reports: planets won and lost, totals, forecast misses and changed figures. TwoTurns holds
 * both sides, seen by player 3. A test alters its members first and calls View() afterwards, since
 * the view is worked out from their state at that call.
 */
#include "writers/rows/turn_memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "rules/settings.h"
#include "support/game_folder.h"
#include "tools/sample_game.h"

namespace keldran::writers::rows {
namespace {

// With earlier turn 45 and the default current turn 46 the two sets of sample planets lie one turn
// apart, so a forecast of one turn can be held against the real figures.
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
  // The fixture is a temporary that ends with this statement, so nothing read from the view below
  // may refer into it.
  const TurnMemoryView view = TwoTurns(45).View();
  ASSERT_EQ(view.EarlierTurn, 45);
  EXPECT_EQ(Ids(view.Gained), (std::vector<int16_t>{320}));
  ASSERT_EQ(view.Lost.size(), 1u);
  EXPECT_EQ(view.Lost.front().Planet.PlanetId, 7);
  EXPECT_EQ(view.Lost.front().Planet.Name, "Elonnor");
  EXPECT_EQ(view.AtEarlier.Planets, 23);
  // 23 at both turns although the planets differ: 320 came in as 7 went out.
  EXPECT_EQ(view.Now.Planets, 23);
  // The ten built on 214, the 40 of 320 won, none lost with 7.
  EXPECT_EQ(view.Now.Mines - view.AtEarlier.Mines, 10 + 40 - 0);
  ASSERT_EQ(Ids({view.Misses[0].Planet, view.Misses[1].Planet}), (std::vector<int16_t>{214, 250}));
  EXPECT_EQ(view.Misses[1].Fields.size(), 1u);
  EXPECT_EQ(view.Misses[1].Fields[0].Column, "colonos_impuesto");
  // Of the 23 planets held at turn 45 one was lost, which leaves 22 to compare; 214 and 250 miss,
  // so 20 match.
  EXPECT_EQ(view.Matched, 22u - 2u);  // own at both, less the two the player changed
  EXPECT_FALSE(view.GapTooLong);
}

TEST(TurnMemoryTest, NoEarlierTurnAndAGapTooLong) {
  TwoTurns none(45);
  none.earlier.clear();
  EXPECT_FALSE(none.View().EarlierTurn);
  // Turn 146 is 101 turns after 45, one too many, so nothing is compared; 145 is exactly 100 turns
  // after and still accepted.
  const TurnMemoryView far = TwoTurns(45, 146).View();
  EXPECT_TRUE(far.GapTooLong);
  EXPECT_TRUE(far.Misses.empty());
  EXPECT_EQ(far.Matched, 0u);
  EXPECT_FALSE(TwoTurns(45, 145).View().GapTooLong);
}

// Who holds a lost planet: the owner's name in the current files, «Ninguno»
// for owner 0, «desconocido» without its record.
TEST(TurnMemoryTest, ALostPlanetNamesWhoHoldsItNow) {
  struct Case {
    const char* what;
    std::optional<int16_t> ownerNow;  // none: the record is gone
    std::string heldBy;
  };
  const Case cases[] = {{"another race", 5, "Robots del Imperio"},
                        {"owner 0", 0, "Ninguno"},
                        {"no record now", std::nullopt, "desconocido"}};
  for (const Case& c : cases) {
    TwoTurns turns(45);
    // The table's name is padded to 30 characters, while HeldBy must come out without the padding.
    turns.game.RaceNames[5].FullName = gamedata::Padded("Robots del Imperio", 30);
    auto& table = turns.game.PlanetTable;
    auto seven = std::find_if(table.begin(), table.end(),
                              [](const record::PlanetRecord& p) { return p.PlanetId == 7; });
    ASSERT_NE(seven, table.end());
    if (c.ownerNow)
      seven->Owner = *c.ownerNow;
    else
      table.erase(seven);
    const TurnMemoryView view = turns.View();
    ASSERT_EQ(view.Lost.size(), 1u) << c.what;
    EXPECT_EQ(view.Lost[0].HeldBy, c.heldBy) << c.what;
  }
}

// Planets own at both turns whose figures moved, the largest loss of
// colonist clans first, ties in the current table's order; one that did not
// move is not listed, nor one own at a single turn.
TEST(TurnMemoryTest, PlanetChangesLargestColonistLossFirst) {
  auto planet = [](int16_t id, int32_t clans, int16_t owner = 3) {
    record::PlanetRecord record = testing::MakePlanet(id, owner);
    record.ColonistClans = clans;
    return record;
  };
  TwoTurns turns(45);
  // Planet 8 passes from race 5 to player 3, so it is own at the current turn alone; planet 5
  // keeps its 900 clans. Neither may appear among the changes.
  turns.before = {planet(1, 1000), planet(2, 500), planet(3, 800),   planet(4, 700),
                  planet(5, 900),  planet(6, 600), planet(8, 100, 5)};
  // The constructor already filled earlier from the sample planets, so it is set anew once before
  // is replaced.
  turns.earlier = {{45, turns.before}};
  record::PlanetRecord supplies = planet(4, 700);
  supplies.Supplies += 3;
  turns.game.PlanetTable = {planet(6, 400), planet(1, 900), planet(2, 300), planet(3, 850),
                            supplies,       planet(5, 900), planet(8, 100)};
  const TurnMemoryView view = turns.View();
  std::vector<int16_t> ids;
  for (const PlanetChange& change : view.Changes) ids.push_back(change.Planet.PlanetId);
  // 6 and 2 tie at 200 clans lost and 6 stands first in the current table; 4 keeps its clans but
  // is listed for its 3 extra supplies.
  EXPECT_EQ(ids, (std::vector<int16_t>{6, 2, 1, 4, 3}));  // −200, −200, −100, 0, +50
  ASSERT_FALSE(view.Changes.empty());
  // Before and Now follow the order of kChangeColumns: index 0 holds the colonist clans, index 3
  // the supplies.
  EXPECT_EQ(view.Changes[0].Before[0].Integer, 600);
  EXPECT_EQ(view.Changes[0].Now[0].Integer, 400);
  EXPECT_EQ(analysis::kFigureColumns[kChangeColumns[3]], "supplies");
  EXPECT_EQ(view.Changes[3].Now[3].Integer - view.Changes[3].Before[3].Integer, 3);
}

}  // namespace
}  // namespace keldran::writers::rows
