#include "analysis/searches/steady_tax.h"

#include "rules/taxes.h"

namespace keldran::analysis {

std::optional<SteadyTax> ColonistSteadyTax(const record::PlanetRecord& planet,
                                           int16_t temperature) {
  if (planet.ColonistClans == 0) return std::nullopt;
  const rules::Extended base = rules::ColonistHappinessBase(planet.ColonistClans, temperature,
                                                            planet.Mines, planet.Factories);
  auto steady = [base](int16_t rate) {
    return rules::ColonistHappinessChangeAtRate(base, rate) >= 0;
  };
  // The change falls as the rate rises, so the rates that keep the
  // happiness are 0 up to some rate: the formula's estimate of it, then
  // stepped to the last of them.
  if (!steady(0)) return std::nullopt;
  const rules::Extended estimate = (base + 1) / rules::kTaxDiscontent;
  int16_t low = estimate >= 100 ? 100 : estimate > 0 ? static_cast<int16_t>(estimate) : 0;
  while (low < 100 && steady(static_cast<int16_t>(low + 1))) ++low;
  while (low > 0 && !steady(low)) --low;
  return SteadyTax{low, rules::ColonistTaxIncome(record::Colonists(planet), low)};
}

}  // namespace keldran::analysis
