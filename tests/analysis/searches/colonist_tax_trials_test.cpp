#include "analysis/searches/colonist_tax_trials.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/forecast.h"
#include "analysis/projection_fixture.h"

namespace keldran::analysis {
namespace {

// Rows as (clans, grows now), the current one first; the place of the
// first rise, or none.
TEST(FirstRiseInClansTest, MoreClansAfterARowThatGrows) {
  using Rows = std::vector<std::pair<std::optional<int64_t>, bool>>;
  struct Case {
    std::string_view name;
    Rows rows;
    std::optional<std::size_t> rise;
  };
  const Case cases[] = {
      {"growth starts at 1, the clans rise at 2", {{100, false}, {100, true}, {103, true}}, 2},
      {"the current row grows", {{100, true}, {103, true}}, 1},
      {"growth only makes up for eaten clans", {{220, false}, {220, true}, {220, true}}, {}},
      {"assimilated natives alone", {{100, false}, {120, false}, {140, false}}, {}},
      {"a fall, then growth back", {{100, true}, {90, true}, {95, true}}, 2},
      {"only the first rise", {{100, true}, {103, true}, {106, true}}, 1},
      {"an empty cell never rises", {{100, true}, {std::nullopt, true}, {103, true}}, {}},
  };
  for (const Case& c : cases) {
    FirstRiseInClans rise;
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < c.rows.size(); ++i)
      if (rise.Next(c.rows[i].first, c.rows[i].second)) {
        EXPECT_FALSE(found) << c.name << ": a second rise at " << i;
        found = i;
      }
    EXPECT_EQ(found, c.rise) << c.name;
  }
}

// The turn of the first row with more clans than the row before, where
// that row grows, with the tax held at rate; 0 none. Spelled out on the
// forecast's own rows.
int64_t RiseTurnAt(record::PlanetRecord planet, int16_t rate, const AnalysisContext& context,
                   int turns) {
  planet.ColonistTax = rate;
  const std::vector<PlanetAnalysis> blocks = ForecastPlanet(planet, context, turns);
  for (std::size_t i = 1; i < blocks.size(); ++i)
    if (blocks[i - 1].Colonists.ColonistGrowthPct > 0 &&
        blocks[i].Planet.ColonistClans > blocks[i - 1].Planet.ColonistClans)
      return blocks[i].TurnNumber;
  return 0;
}

// The halving finds what trying every rate finds: the highest rate whose
// forecast shows more clans within the horizon, and the first such turn
// (the turn after the first that grows).
TEST(RateThatBringsGrowthTest, HighestRateAndItsTurn) {
  ProjectionFixture fixture;
  fixture.game.TurnNumber = 45;
  for (int16_t happiness : {30, 51, 60, 69}) {
    record::PlanetRecord planet = Colony(2000, 12, happiness);
    planet.Mines = 40;
    planet.Factories = 60;
    for (int turns : {3, 10, 30}) {
      std::optional<TaxAndTurn> expected;
      for (int16_t rate = 100; rate >= 0 && !expected; --rate)
        if (const int64_t turn = RiseTurnAt(planet, rate, fixture.Context(), turns))
          expected = TaxAndTurn{rate, turn};
      EXPECT_EQ(RateThatBringsGrowth(planet, fixture.Context(), turns), expected)
          << happiness << " " << turns;
    }
  }
}

}  // namespace
}  // namespace keldran::analysis
