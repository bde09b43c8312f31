/*
 * Converts rules::Settings to a flat array of 32-bit words and back. Both directions walk one
 * table of member pointers, so a field's place in the table is its word index, and the mode letter
 * takes the last word.
 */
#include "planner/settings_words.h"

#include <limits>

namespace keldran::planner {
namespace {

// The 16-bit fields in word order; the mode comes last.
constexpr int16_t rules::Settings::*kFields[] = {
    &rules::Settings::NueCol, &rules::Settings::RatioImp, &rules::Settings::RatioMin,
    &rules::Settings::MaxMin, &rules::Settings::MaxFac,   &rules::Settings::MaxDef,
    &rules::Settings::CLP,    &rules::Settings::CLD,      &rules::Settings::CDR,
    &rules::Settings::CAR,    &rules::Settings::HIS,      &rules::Settings::TurnosAnalisis,
};
// A field added without its word, or the reverse, stops the build: 12 fields and the mode make 13.
static_assert(std::size(kFields) + 1 == kSettingsWords);

constexpr bool Fits16(int32_t word) {
  return word >= std::numeric_limits<int16_t>::min() && word <= std::numeric_limits<int16_t>::max();
}

constexpr bool IsMode(int32_t word) { return word == 0 || word == 'R' || word == 'A'; }

}  // namespace

SettingsWords ToSettingsWords(const rules::Settings& settings) {
  SettingsWords words{};
  for (std::size_t i = 0; i < std::size(kFields); ++i) words[i] = settings.*kFields[i];
  words.back() = static_cast<unsigned char>(settings.TurnosAnalisisMode);
  return words;
}

std::optional<rules::Settings> FromSettingsWords(const SettingsWords& words) {
  rules::Settings settings;
  for (std::size_t i = 0; i < std::size(kFields); ++i) {
    // The check comes before the narrowing cast, which would turn 40000 into -25536.
    if (!Fits16(words[i])) return std::nullopt;
    settings.*kFields[i] = static_cast<int16_t>(words[i]);
  }
  if (!IsMode(words.back())) return std::nullopt;
  settings.TurnosAnalisisMode = static_cast<char>(words.back());
  return settings;
}

}  // namespace keldran::planner
