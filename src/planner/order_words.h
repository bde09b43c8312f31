// The orders as the planner module takes them: 16 32-bit words that a
// script fills from the planner's controls, each with its range.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "analysis/orders.h"

namespace keldran::planner {

// 0 colonist tax given, 1 its rate, 2 «estable»; 3 native tax given, 4 its
// rate, 5 «mejor»; 6 factories, 7 mines, 8 defences a turn, 9 the build-out;
// 10 supplies sold a turn, 11 «vender para construir», 12 «solo este turno»;
// 13 to 15 reserved, 0. All zero: the planet left as it is.
inline constexpr std::size_t kOrderWords = 16;
using OrderWords = std::span<const int32_t, kOrderWords>;

// Nothing when a word is out of its range (a flag not 0 or 1, a rate past
// 0..100, a count past 0..32,767, a sale below 0, a reserved word set).
std::optional<analysis::Orders> FromOrderWords(OrderWords words);

}  // namespace keldran::planner
