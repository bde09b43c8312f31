// The nine native races and nine native governments of the game.
#pragma once

#include <cstdint>
#include <string_view>

namespace keldran::rules {

struct NativeRaceEntry {
  std::string_view Name;   // 12 characters, blank-padded
  std::string_view Trait;  // 30 characters, blank-padded
};

struct GovernmentEntry {
  std::string_view Name;  // 14 characters, blank-padded
  float TaxFactor;
};

// Races and governments 1 to 9. An index outside the table gives blank
// fields of the same widths and a tax factor of 0.
NativeRaceEntry LookupNativeRace(int16_t race);
GovernmentEntry LookupGovernment(int16_t government);

// The government's tax share in per cent, formed in single precision.
float TaxSharePercent(float taxFactor);

// The text without its trailing blanks.
std::string_view TrimTrailingBlanks(std::string_view text);

// Native races with rules of their own.
namespace native_race {
inline constexpr int16_t kBovinoid = 2;
inline constexpr int16_t kReptilian = 3;
inline constexpr int16_t kAvian = 4;
inline constexpr int16_t kAmorphous = 5;
inline constexpr int16_t kInsectoid = 6;
}  // namespace native_race

}  // namespace keldran::rules
