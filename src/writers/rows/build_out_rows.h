// The rows of the build-out: each of the player's planets with every
// structure built up to the smaller of its limit and its target, turn by
// turn from the current one to the forecast's horizon.
#pragma once

#include "writers/rows/row_walk.h"

namespace keldran::writers::rows {

// The player's planets in the order of ForEachRow, each with its planned
// rows from the current turn (Turn 0) on; no earlier turns, and no planets
// of others.
void ForEachBuildOutRow(const RowContext& context, const RowVisitor& visit);

}  // namespace keldran::writers::rows
