#include "rules/settings.h"

namespace keldran::rules {

// Each limit's default is the one a Settings value starts with.
static_assert([] {
  for (const LimitKey& limit : kLimitKeys)
    if (Settings{}.*limit.Field != limit.Default) return false;
  return true;
}());

Settings DefaultSettings(int16_t playerRace) {
  Settings settings;
  settings.RatioImp = playerRace == 1 ? 200 : 100;
  // Race numbers other than 1 and 2 get 100.
  settings.RatioMin = playerRace == 1 ? 70 : playerRace == 2 ? 200 : 100;
  return settings;
}

const LimitKey* FindLimitKey(std::string_view key) {
  for (const LimitKey& limit : kLimitKeys)
    if (limit.Key == key) return &limit;
  return nullptr;
}

}  // namespace keldran::rules
