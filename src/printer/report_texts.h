// Texts written by more than one layer: the report's dash line and the
// console's progress endings.
#pragma once

#include <string_view>

namespace keldran::printer {

inline constexpr std::string_view kDashLine =
    "--------------------------------------------------------------------------------";
static_assert(kDashLine.size() == 80);

inline constexpr std::string_view kNotFound = " no encontrado.";
inline constexpr std::string_view kDone = "Hecho";

}  // namespace keldran::printer
