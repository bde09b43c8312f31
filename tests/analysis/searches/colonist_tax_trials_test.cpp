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

// The first forecast turn that grows with the tax held at rate; 0 none.
int64_t GrowthTurnAt(record::PlanetRecord planet, int16_t rate, const AnalysisContext& context,
                     int turns) {
  planet.ColonistTax = rate;
  const std::vector<PlanetAnalysis> blocks = ForecastPlanet(planet, context, turns);
  for (std::size_t i = 1; i < blocks.size(); ++i)
    if (blocks[i].Colonists.ColonistGrowthPct > 0) return blocks[i].TurnNumber;
  return 0;
}

// The halving finds what trying every rate finds: the highest rate whose
// forecast grows within the horizon, and the first such turn.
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
        if (const int64_t turn = GrowthTurnAt(planet, rate, fixture.Context(), turns))
          expected = TaxAndTurn{rate, turn};
      EXPECT_EQ(RateThatBringsGrowth(planet, fixture.Context(), turns), expected)
          << happiness << " " << turns;
    }
  }
}

}  // namespace
}  // namespace keldran::analysis
