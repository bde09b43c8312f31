#include "analysis/warnings.h"

#include <algorithm>

namespace keldran::analysis {

// Placeholder: the rules of each kind come with their tests.
PlanetWarningScan::PlanetWarningScan(const PlanetRow& current) : current_(current) {}
void PlanetWarningScan::AddForecast(const PlanetRow&) {}
std::vector<Warning> PlanetWarningScan::Finish() const { return {}; }

std::string_view WarningKey(WarningKind kind) {
  constexpr std::array<std::string_view, kWarningKindCount> keys = {
      "pierde-colonos",    "amorfos",           "nativos-sin-pagar", "colonos-sin-crecer",
      "felicidad-colonos", "felicidad-nativos", "impuesto-colonos",  "impuesto-nativos",
      "estructuras",       "agotamiento",       "starbase"};
  return keys[static_cast<std::size_t>(kind) - 1];
}

WarningGroup GroupOf(WarningKind kind) {
  if (kind <= WarningKind::NativeHappinessFalls) return WarningGroup::Urgent;
  if (kind <= WarningKind::Structures) return WarningGroup::Gain;
  return WarningGroup::Notice;
}

void OrderWarnings(std::vector<Warning>& warnings) {
  std::stable_sort(warnings.begin(), warnings.end(), ListedBefore);
}

}  // namespace keldran::analysis
