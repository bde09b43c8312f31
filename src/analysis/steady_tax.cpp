#include "analysis/steady_tax.h"

#include "rules/taxes.h"

namespace keldran::analysis {

std::optional<SteadyTax> ColonistSteadyTax(const gamedata::PlanetRecord& planet,
                                           int16_t temperature) {
  if (planet.ColonistClans == 0) return std::nullopt;
  const rules::Extended base = rules::ColonistHappinessBase(planet.ColonistClans, temperature,
                                                            planet.Mines, planet.Factories);
  auto steady = [base](int16_t rate) {
    return rules::ColonistHappinessChangeAtRate(base, rate) >= 0;
  };
  // The change falls as the rate rises, so the rates that keep the
  // happiness are 0 up to some rate: found by halving.
  if (!steady(0)) return std::nullopt;
  int16_t low = 0, high = 100;
  while (low < high) {
    const auto middle = static_cast<int16_t>((low + high + 1) / 2);
    if (steady(middle))
      low = middle;
    else
      high = static_cast<int16_t>(middle - 1);
  }
  return SteadyTax{low, rules::ColonistTaxIncome(gamedata::Colonists(planet), low)};
}

}  // namespace keldran::analysis
