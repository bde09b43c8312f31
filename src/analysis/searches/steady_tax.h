// The colonists' steady tax: the most they can be taxed without their
// happiness falling next turn.
#pragma once

#include <cstdint>
#include <optional>

#include "record/planet_record.h"

namespace keldran::analysis {

struct SteadyTax {
  int16_t Rate = 0;    // per cent, 0 to 100
  int32_t Income = 0;  // megacredits a turn at that rate
};

// The highest rate from 100 down to 0 whose happiness change is 0 or more;
// none on a planet without colonists or where even 0 % makes them unhappier.
std::optional<SteadyTax> ColonistSteadyTax(const record::PlanetRecord& planet, int16_t temperature);

}  // namespace keldran::analysis
