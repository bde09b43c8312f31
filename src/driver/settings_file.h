// The settings file "KELDRAN" + game + ".INI", else "KELDRAN.INI".
#pragma once

#include <vector>

#include "driver/command_line.h"
#include "platform/console.h"
#include "rules/settings.h"

namespace keldran::driver {

enum class SettingsOutcome {
  Read,      // "Hecho" printed; settings filled
  NotFound,  // " no encontrado." printed; the run ends
  BadValue,  // "Hecho" and the value's message printed; the run ends
};

// A numeric key's line as its reader takes it: whether the value is read
// whole ("TURNOSANALISIS" after an optional leading "R"), and the number
// read.
rules::SettingText ReadSettingText(std::string_view key, std::string_view value);

// A limit's line ("FELCOL", "FELNAT", "RESERVA", "VALORMIN"): whether its
// value is a whole number (an optional sign and digits, nothing else), and
// whether that number is within the limit's range.
rules::SettingText ReadLimitText(std::string_view key, std::string_view value);

// Reads the settings file of the current directory into settings (which
// hold the defaults already) and may fill empty directories of options.
// With texts, also gives each numeric key's line that took effect, in the
// order of the keys.
SettingsOutcome ReadSettingsFile(RunOptions& options, rules::Settings& settings,
                                 platform::Console& console,
                                 std::vector<rules::SettingText>* texts = nullptr);

}  // namespace keldran::driver
