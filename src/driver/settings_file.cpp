// PLACEHOLDER until the settings file is built.
#include "driver/settings_file.h"
namespace keldran::driver {
SettingsOutcome ReadSettingsFile(RunOptions&, rules::Settings&, platform::Console&) { return SettingsOutcome::Read; }
}  // namespace keldran::driver
