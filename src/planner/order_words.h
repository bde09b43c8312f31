// The orders as the planner module takes them: the words of
// kOrderWordTable (interface_words.h), which a script fills from the
// planner's controls.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "analysis/orders.h"
#include "planner/interface_words.h"

namespace keldran::planner {

using OrderWords = std::span<const int32_t, kOrderWords>;

using OrderWordArray = std::array<int32_t, kOrderWords>;

// Nothing when a word is out of its table's range.
std::optional<analysis::Orders> FromOrderWords(OrderWords words);

// The words of orders, as a script would fill them: a rate outside 0 to
// 100 is not given, a count or a sale below 0 is none.
OrderWordArray ToOrderWords(const analysis::Orders& orders);

}  // namespace keldran::planner
