// Reading a text as a number, the same way everywhere in the program.
//
// The number is the text's leading decimal number: leading blanks, an
// optional sign, digits, an optional point and digits (".5" is 0.5). No
// exponent, no hexadecimal, no blanks inside. A text without one gives 0.
//
// Here, above the planet economy, because it reads reals with the host
// library's std::from_chars, which not every standard library has.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace keldran::platform {

// The leading decimal number, as the nearest double (a number beyond the
// double range gives an infinity of its sign).
double ReadNumber(std::string_view text);

// Whether the text, once trimmed of blanks, is that number and nothing
// else: an optional sign and digits with an optional point. An empty text
// is not.
bool IsWholeNumber(std::string_view text);

// The number rounded to a 16-bit integer, halves to even; nothing when the
// rounded value does not fit 16 bits.
std::optional<int16_t> ReadInt16(std::string_view text);

// A real rounded to a 16-bit integer, halves to even; nothing when the
// rounded value does not fit 16 bits.
std::optional<int16_t> RoundedInt16(double value);

}  // namespace keldran::platform
