// Texts shared by the driver and the report's passes.
#pragma once

#include <string_view>

#include "rules/cp850.h"

namespace keldran::driver {

using rules::operator""_cp850;

inline constexpr std::string_view kDashLine =
    "--------------------------------------------------------------------------------";
// Stops the build if an edit changes the width of the line from 80 characters.
static_assert(kDashLine.size() == 80);

// Takes a number, a text, a number and a text in that order; the degree sign and "FC" between the
// last two fields are printed as they stand.
inline constexpr std::string_view kPlanetLineTemplate = "Planeta : ### & ###°  FC &"_cp850;
inline constexpr std::string_view kNotFound = " no encontrado.";
inline constexpr std::string_view kDone = "Hecho";

inline constexpr std::string_view kBannerLine1 =
    "KELDRAN - Informe de economía para Planets y WinPlan"_cp850;
inline constexpr std::string_view kBannerLine2 =
    "Planetas, colonos, nativos, impuestos, minerales y starbases";

}  // namespace keldran::driver
