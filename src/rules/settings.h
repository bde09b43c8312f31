// The user's choices for the economic model, as the settings file gives them.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace keldran::rules {

struct Settings {
  int16_t NueCol = 200;    // new clans of the last growth minimum, as colonists
  int16_t RatioImp = 100;  // per cent applied to native tax income
  int16_t RatioMin = 100;  // the race's mining rate, per cent
  int16_t MaxMin = 999;    // mines of the second depletion figure
  int16_t MaxFac = 999;
  int16_t MaxDef = 999;
  int16_t CLP = 1;    // 0 switches the climate limits off
  int16_t CLD = 1;    // hot-planet rule of race 7
  int16_t CDR = 10;   // divisor of the colonist maximum on hot and cold planets
  int16_t CAR = 100;  // per cent of their number the colonists assimilate a turn
  int16_t HIS = 5;
  int16_t TurnosAnalisis = 0;
  char TurnosAnalisisMode = '\0';  // 'R', 'A', or none
  // The player's limits for a proposed plan.
  int32_t FelCol = 70;   // the colonists' happiness floor (they grow from 70)
  int32_t FelNat = 70;   // the natives' happiness floor
  int32_t Reserva = 0;   // megacredits a plan keeps on a planet
  int32_t ValorMin = 1;  // megacredits a kiloton of mineral on the surface is worth

  bool operator==(const Settings&) const = default;
};

// A numeric key's line that took effect, as the file gives it (code page
// 850, trimmed of blanks), and how its reader took the value: whole, or
// only its leading number (for "TURNOSANALISIS" after an optional "R").
struct SettingText {
  std::string Key;
  std::string Value;
  bool ReadWhole = true;
  double AsRead = 0;    // the number read, before any scaling
  bool InRange = true;  // a limit's whole number within its range
  bool operator==(const SettingText&) const = default;
};

// A limit's key: read as a whole number within its range, else its
// default holds.
struct LimitKey {
  std::string_view Key;
  int32_t Settings::*Field;
  int32_t Lowest;
  int32_t Highest;
  int32_t Default;
};

inline constexpr std::array<LimitKey, 4> kLimitKeys = {{
    {"FELCOL", &Settings::FelCol, 0, 100, 70},
    {"FELNAT", &Settings::FelNat, 0, 100, 70},
    {"RESERVA", &Settings::Reserva, 0, std::numeric_limits<int32_t>::max(), 0},
    {"VALORMIN", &Settings::ValorMin, 0, 1000, 1},
}};

// The limit of that key (in capitals), or none.
const LimitKey* FindLimitKey(std::string_view key);

// The defaults for the player's race: races 1 and 2 mine and tax differently.
Settings DefaultSettings(int16_t playerRace);

}  // namespace keldran::rules
