// The colonists under another tax than their own: the clans a rate adds
// next turn, and the highest rate, held from this turn on, that makes the
// colony larger within the forecast.
#pragma once

#include <cstdint>
#include <optional>

#include "analysis/analysis_context.h"
#include "record/planet_record.h"

namespace keldran::analysis {

// The first row with more clans than the row before it, where that row
// before grows now. A row that grows only to make up for clans eaten or
// lost has no more clans, and race 6's assimilated natives alone come with
// no growth, so neither counts: the turn is the one at which the player
// sees the colony larger.
class FirstRiseInClans {
 public:
  // Fed the rows in turn order, the current one first: whether this row is
  // the first rise. clans: none for an empty cell, which never rises.
  bool Next(std::optional<int64_t> clans, bool growsNow);

 private:
  std::optional<int64_t> clansBefore_;
  bool grewBefore_ = false;
  bool found_ = false;
};

struct TaxAndTurn {
  int64_t Rate = 0, Turn = 0;
  bool operator==(const TaxAndTurn&) const = default;
};

// The clans the colonists add next turn at another rate, as that record's
// own row shows them (`colonos_nuevos`).
int64_t NewClansAt(record::PlanetRecord planet, int16_t rate, const AnalysisContext& context);

// The highest rate, held from this turn on, whose forecast within `turns`
// has a first rise in clans, and that rise's turn; none when even 0 brings
// none.
std::optional<TaxAndTurn> RateThatBringsGrowth(const record::PlanetRecord& planet,
                                               const AnalysisContext& context, int turns);

}  // namespace keldran::analysis
