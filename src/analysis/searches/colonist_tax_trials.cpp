#include "analysis/searches/colonist_tax_trials.h"

#include "analysis/forecast.h"
#include "analysis/planet_row.h"

namespace keldran::analysis {
namespace {

constexpr int16_t kHighestTax = 100;

// The turn of the first rise in clans with the tax held at rate; 0 none.
// The walk ends at the rise.
int64_t RiseTurnAt(record::PlanetRecord planet, int16_t rate, const AnalysisContext& context,
                   int turns) {
  planet.ColonistTax = rate;
  FirstRiseInClans rise;
  int64_t turn = 0;
  WalkForecast(planet, context, turns, Orders{},
               [&](const PlanetAnalysis& block, const OrdersOutcome&) {
                 if (!rise.Next(block.Planet.ColonistClans, ColonistsGrow(block.Colonists)))
                   return true;
                 turn = block.TurnNumber;
                 return false;
               });
  return turn;
}

}  // namespace

bool FirstRiseInClans::Next(std::optional<int64_t> clans, bool growsNow) {
  const bool rises = !found_ && grewBefore_ && clans && clansBefore_ && *clans > *clansBefore_;
  found_ = found_ || rises;
  clansBefore_ = clans;
  grewBefore_ = growsNow;
  return rises;
}

int64_t NewClansAt(record::PlanetRecord planet, int16_t rate, const AnalysisContext& context) {
  planet.ColonistTax = rate;
  const Cell cell = MakePlanetRow(AnalyseBlock(planet, context))[FigureColumn("colonos_nuevos")];
  return cell.Kind == CellKind::Integer ? cell.Integer : 0;
}

std::optional<TaxAndTurn> RateThatBringsGrowth(const record::PlanetRecord& planet,
                                               const AnalysisContext& context, int turns) {
  int64_t turn = RiseTurnAt(planet, 0, context, turns);
  if (turn == 0) return std::nullopt;
  // A higher rate never raises the happiness, so never brings more clans
  // sooner: the rates that work are 0 up to Q.
  int16_t low = 0, high = kHighestTax + 1;  // low works, high does not
  while (high - low > 1) {
    const auto middle = static_cast<int16_t>((low + high) / 2);
    const int64_t found = RiseTurnAt(planet, middle, context, turns);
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
