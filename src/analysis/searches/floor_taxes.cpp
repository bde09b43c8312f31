#include "analysis/searches/floor_taxes.h"

#include "analysis/native_tax_search.h"
#include "analysis/population_figures.h"
#include "rules/tables.h"
#include "rules/taxes.h"

namespace keldran::analysis {
namespace {

constexpr int16_t kHighestRate = 100;

// The highest rate of 0 to 100 at which holds is true, where it is true
// from 0 up to some rate and false above; -1 when it holds at none.
template <class Holds>
int16_t HighestRate(const Holds& holds) {
  if (!holds(0)) return -1;
  int16_t low = 0;
  int16_t high = kHighestRate;
  while (low < high) {
    const auto middle = static_cast<int16_t>((low + high + 1) / 2);
    if (holds(middle))
      low = middle;
    else
      high = static_cast<int16_t>(middle - 1);
  }
  return low;
}

}  // namespace

int16_t ColonistHappinessNextAt(const record::PlanetRecord& planet, int16_t rate) {
  return HappinessNextTurn(
      planet.ColonistHappiness,
      rules::ColonistHappinessChange(planet.ColonistClans, record::Temperature(planet),
                                     planet.Mines, planet.Factories, rate));
}

int16_t NativeHappinessNextAt(const record::PlanetRecord& planet, int16_t rate) {
  return HappinessNextTurn(planet.NativeHappiness, NativeHappinessChangeAt(planet, rate));
}

// A higher rate never makes a race happier, so the rates at the floor are
// 0 up to some rate.
int16_t ColonistFloorTax(const record::PlanetRecord& planet, int32_t floor) {
  const rules::Extended base = rules::ColonistHappinessBase(
      planet.ColonistClans, record::Temperature(planet), planet.Mines, planet.Factories);
  const int16_t rate = HighestRate([&](int16_t tax) {
    return HappinessNextTurn(planet.ColonistHappiness,
                             rules::ColonistHappinessChangeAtRate(base, tax)) >= floor;
  });
  return rate < 0 ? 0 : rate;
}

int16_t NativeFloorTax(const record::PlanetRecord& planet, const rules::Settings& settings,
                       int32_t floor) {
  const rules::Extended base = rules::NativeHappinessBase(
      planet.NativeGovernment, planet.NativeClans, planet.Mines, planet.Factories);
  const int16_t highest = HighestRate([&](int16_t tax) {
    return HappinessNextTurn(planet.NativeHappiness, rules::NativeHappinessChangeAtRate(
                                                         base, tax, planet.NativeRace)) >= floor;
  });
  // Every trial rate is judged with the natives' happiness of today, as
  // their income at the rate set will be.
  const rules::Extended incomeBase = rules::NativeIncomeBase(
      record::Natives(planet), rules::LookupGovernment(planet.NativeGovernment).TaxFactor);
  int16_t best = 0;
  int32_t most = 0;
  for (int16_t tax = 0; tax <= highest; ++tax) {
    const int32_t income =
        rules::NativeTaxIncomeAtRate(incomeBase, tax, planet.ColonistClans, planet.NativeRace,
                                     settings.RatioImp, planet.NativeHappiness);
    if (tax == 0 || income > most) {
      best = tax;
      most = income;
    }
  }
  return best;
}

}  // namespace keldran::analysis
