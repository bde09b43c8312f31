// The program's two banner lines, on the console and in the report heading.
#pragma once

#include <string_view>

#include "rules/cp850.h"

namespace keldran::driver {

using rules::operator""_cp850;

inline constexpr std::string_view kBannerLine1 =
    "KELDRAN - Informe de economía para Planets y WinPlan"_cp850;
inline constexpr std::string_view kBannerLine2 =
    "Planetas, colonos, nativos, impuestos, minerales y starbases";

}  // namespace keldran::driver
