#include "analysis/searches/native_tax_search.h"

#include "analysis/population_figures.h"
#include "rules/numeric.h"
#include "rules/tables.h"
#include "rules/taxes.h"

namespace keldran::analysis {

int32_t NativeIncomeAt(const record::PlanetRecord& planet, const rules::Settings& settings,
                       int16_t tax) {
  // Every trial rate is judged with the natives' happiness of today.
  return rules::NativeTaxIncome(
      record::Natives(planet), rules::LookupGovernment(planet.NativeGovernment).TaxFactor, tax,
      planet.ColonistClans, planet.NativeRace, settings.RatioImp, planet.NativeHappiness);
}

int16_t NativeHappinessChangeAt(const record::PlanetRecord& planet, int16_t tax) {
  return rules::NativeHappinessChange(planet.NativeGovernment, planet.NativeClans, planet.Mines,
                                      planet.Factories, tax, planet.NativeRace);
}

NativeTaxChoice SearchNativeTax(const record::PlanetRecord& planet,
                                const rules::Settings& settings) {
  // What no rate changes is formed once, in the order NativeIncomeAt and
  // NativeHappinessChangeAt form it.
  const rules::Extended incomeBase = rules::NativeIncomeBase(
      record::Natives(planet), rules::LookupGovernment(planet.NativeGovernment).TaxFactor);
  const rules::Extended happinessBase = rules::NativeHappinessBase(
      planet.NativeGovernment, planet.NativeClans, planet.Mines, planet.Factories);
  int32_t bestIncome = 0;
  int16_t bestTax = 0;
  int16_t bestChange = 0;
  for (int16_t tax = 1; tax <= kHighestTrialNativeTax; ++tax) {
    // Every trial rate is judged with the natives' happiness of today.
    const int32_t income =
        rules::NativeTaxIncomeAtRate(incomeBase, tax, planet.ColonistClans, planet.NativeRace,
                                     settings.RatioImp, planet.NativeHappiness);
    const int16_t change =
        rules::NativeHappinessChangeAtRate(happinessBase, tax, planet.NativeRace);
    // The first rate that brings nothing more, or that upsets the natives,
    // ends the climb.
    if (income == bestIncome) break;
    if (rules::Add16(planet.NativeHappiness, change) < kContentNativeHappiness) break;
    bestIncome = income;
    bestTax = tax;
    bestChange = change;
  }
  const int16_t future = rules::Add16(planet.NativeHappiness, bestChange);
  return {bestTax, bestIncome, future > kHighestHappiness ? kHighestHappiness : future};
}

}  // namespace keldran::analysis
