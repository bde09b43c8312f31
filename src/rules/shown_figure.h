// The whole number a figure with no decimals shows, as a value: the report
// rounds a real first to its 16 significant digits (halves to even, as an
// exact conversion does), then halves away from zero. Kept as a number, the
// figure compares and sums exactly as its text reads.
#pragma once

#include <cstdint>

namespace keldran::rules {

// A value beyond the 64-bit range saturates; NaN gives 0.
int64_t ShownWhole(double value);

}  // namespace keldran::rules
