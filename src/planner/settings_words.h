// The settings as the planner module takes them: one 32-bit word per field
// of rules::Settings, in a fixed order, so that a script can fill them from
// the figures a page embeds.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "rules/settings.h"

namespace keldran::planner {

// NUECOL, RATIOIMP, RATIOMIN, MAXMIN, MAXFAC, MAXDEF, CLP, CLD, CDR, CAR,
// HIS, TURNOSANALISIS and its mode (0, 'R' or 'A').
inline constexpr std::size_t kSettingsWords = 13;
using SettingsWords = std::array<int32_t, kSettingsWords>;

SettingsWords ToSettingsWords(const rules::Settings& settings);

// Nothing when a word does not fit its 16-bit field or the mode is none of
// the three.
std::optional<rules::Settings> FromSettingsWords(const SettingsWords& words);

}  // namespace keldran::planner
