#include "analysis/searches/colonist_tax_trials.h"

#include "analysis/forecast.h"
#include "analysis/planet_row.h"

namespace keldran::analysis {
namespace {

constexpr int16_t kHighestTax = 100;

// The first forecast turn that grows with the tax held at rate; 0 none.
// The walk ends there.
int64_t GrowthTurnAt(record::PlanetRecord planet, int16_t rate, const AnalysisContext& context,
                     int turns) {
  planet.ColonistTax = rate;
  int64_t turn = 0;
  WalkForecast(planet, context, turns, Orders{},
               [&](const PlanetAnalysis& block, const OrdersOutcome&) {
                 if (block.TurnNumber == context.TurnNumber || !ColonistsGrow(block.Colonists))
                   return true;
                 turn = block.TurnNumber;
                 return false;
               });
  return turn;
}

}  // namespace

int64_t NewClansAt(record::PlanetRecord planet, int16_t rate, const AnalysisContext& context) {
  planet.ColonistTax = rate;
  const Cell cell = MakePlanetRow(AnalyseBlock(planet, context))[FigureColumn("colonos_nuevos")];
  return cell.Kind == CellKind::Integer ? cell.Integer : 0;
}

std::optional<TaxAndTurn> RateThatBringsGrowth(const record::PlanetRecord& planet,
                                               const AnalysisContext& context, int turns) {
  int64_t turn = GrowthTurnAt(planet, 0, context, turns);
  if (turn == 0) return std::nullopt;
  // A higher rate never raises the happiness: the rates that work are 0..Q.
  int16_t low = 0, high = kHighestTax + 1;  // low works, high does not
  while (high - low > 1) {
    const auto middle = static_cast<int16_t>((low + high) / 2);
    const int64_t found = GrowthTurnAt(planet, middle, context, turns);
    if (found != 0) {
      low = middle;
      turn = found;
    } else {
      high = middle;
    }
  }
  return TaxAndTurn{low, turn};
}

}  // namespace keldran::analysis
