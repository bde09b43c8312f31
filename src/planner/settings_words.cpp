#include "planner/settings_words.h"

namespace keldran::planner {
namespace {

constexpr std::size_t kMode = SettingsWordAt("TURNOSANALISIS_MODO");

constexpr bool InRange(const InterfaceWord& word, int32_t value) {
  return value >= word.Low && value <= word.High;
}

constexpr bool IsMode(int32_t word) { return word == 0 || word == 'R' || word == 'A'; }

}  // namespace

SettingsWords ToSettingsWords(const rules::Settings& settings) {
  SettingsWords words{};
  for (std::size_t i = 0; i < kSettingsWords; ++i) {
    if (kSettingsWordTable[i].Field) words[i] = settings.*kSettingsWordTable[i].Field;
    if (kSettingsWordTable[i].Limit) words[i] = settings.*kSettingsWordTable[i].Limit;
  }
  words[kMode] = static_cast<unsigned char>(settings.TurnosAnalisisMode);
  return words;
}

std::optional<rules::Settings> FromSettingsWords(const SettingsWords& words) {
  rules::Settings settings;
  for (std::size_t i = 0; i < kSettingsWords; ++i) {
    const SettingsWord& word = kSettingsWordTable[i];
    if (!InRange(word.Word, words[i])) return std::nullopt;
    if (word.Field) settings.*word.Field = static_cast<int16_t>(words[i]);
    if (word.Limit) settings.*word.Limit = words[i];
  }
  if (!IsMode(words[kMode])) return std::nullopt;
  settings.TurnosAnalisisMode = static_cast<char>(words[kMode]);
  return settings;
}

}  // namespace keldran::planner
