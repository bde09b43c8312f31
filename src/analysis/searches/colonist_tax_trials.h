// The colonists under another tax than their own: the clans a rate adds
// next turn, and the highest rate, held from this turn on, that brings
// their growth back within the forecast.
#pragma once

#include <cstdint>
#include <optional>

#include "analysis/analysis_context.h"
#include "record/planet_record.h"

namespace keldran::analysis {

struct TaxAndTurn {
  int64_t Rate = 0, Turn = 0;
  bool operator==(const TaxAndTurn&) const = default;
};

// The clans the colonists add next turn at another rate, as that record's
// own row shows them (`colonos_nuevos`).
int64_t NewClansAt(record::PlanetRecord planet, int16_t rate, const AnalysisContext& context);

// The highest rate, held from this turn on, at which a forecast row within
// `turns` grows, and that row's turn; none when even 0 brings no growth.
std::optional<TaxAndTurn> RateThatBringsGrowth(const record::PlanetRecord& planet,
                                               const AnalysisContext& context, int turns);

}  // namespace keldran::analysis
