// Figures written by hand into a character buffer: the report's numeric
// fields, and the full figures of any other writer.
#pragma once

#include <cstddef>
#include <cstdint>

#include "printer/number_format.h"
#include "printer/scaled_number.h"

namespace keldran::printer {

// Room that any call below needs at `out`.
inline constexpr std::size_t kFixedNumberRoom = 480;

// A scaled number into a report field (see number_format.h): blanks or "%",
// the sign, the digits. Returns the end, or nullptr (nothing written) for a
// number so far too wide that the field shows it in exponential form.
char* WriteFieldNumber(char* out, const NumericField& field, const ScaledNumber& number);

// An integer written plainly: sign position, digits, one blank.
char* WritePlainInteger(char* out, int32_t value);

// `value` with `decimals` decimals (0 to 24), rounded as the report rounds
// (16 significant digits, then halves away from zero), in full: no field, no
// overflow mark, "." before the decimals, "," between groups of three
// integer digits when grouping, and "-" only before a figure that is not
// zero once rounded. A value that is not a number is "NAN", an infinite one
// "INF" or "-INF". Returns the end.
char* WriteFixedNumber(char* out, double value, int decimals, bool grouping);

}  // namespace keldran::printer
