/*
 * Builds a race's starting settings, overriding just two member defaults.
 */
#include "rules/settings.h"

namespace keldran::rules {

Settings DefaultSettings(int16_t playerRace) {
  Settings settings;
  settings.RatioImp = playerRace == 1 ? 200 : 100;
  // Race numbers other than 1 and 2 get 100.
  settings.RatioMin = playerRace == 1 ? 70 : playerRace == 2 ? 200 : 100;
  return settings;
}

}  // namespace keldran::rules
