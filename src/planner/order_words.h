// The orders as the planner module takes them: the words of
// kOrderWordTable (interface_words.h), which a script fills from the
// planner's controls.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "analysis/orders.h"
#include "planner/interface_words.h"

namespace keldran::planner {

using OrderWords = std::span<const int32_t, kOrderWords>;

// Nothing when a word is out of its table's range.
std::optional<analysis::Orders> FromOrderWords(OrderWords words);

}  // namespace keldran::planner
