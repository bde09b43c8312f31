// Colonists absorbing the natives of their planet: each turn they turn CAR
// per cent of their own number of natives into colonists.
#pragma once

#include <cstdint>
#include <optional>

#include "record/planet_record.h"

namespace keldran::analysis {

// The natives absorbed in one turn: CAR x colonists / 100 (halves to even),
// but no more than there are natives. Formed in 64 bits so that no CAR
// wraps; the result is held within the 32-bit range.
int64_t AssimilatedInTurn(int16_t car, int64_t colonists, int64_t natives);

// Turns until no natives are left, the absorbed natives counting as
// colonists from the next turn on. None when the count cannot end: a turn
// that absorbs nothing (or a negative number) while natives remain.
std::optional<int16_t> AssimilationTurns(int16_t car, int32_t colonists, int32_t natives);

}  // namespace keldran::analysis
