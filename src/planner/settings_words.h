// The settings as the planner module takes them: the words of
// kSettingsWordTable (interface_words.h), one per field of rules::Settings,
// so that a script can fill them from the figures a page embeds.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "planner/interface_words.h"
#include "rules/settings.h"

namespace keldran::planner {

using SettingsWords = std::array<int32_t, kSettingsWords>;

SettingsWords ToSettingsWords(const rules::Settings& settings);

// Nothing when a word is out of its range or the mode is none of the three.
std::optional<rules::Settings> FromSettingsWords(const SettingsWords& words);

}  // namespace keldran::planner
