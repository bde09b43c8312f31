#include "analysis/searches/floor_taxes.h"

#include <algorithm>
#include <limits>

#include "analysis/population_figures.h"
#include "analysis/searches/native_tax_search.h"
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

// The lowest rate of 0 to high at which reaches is true, where it is false
// up to some rate and true from it on (true at high).
template <class Reaches>
int16_t LowestRate(int16_t high, const Reaches& reaches) {
  int16_t low = 0;
  while (low < high) {
    const auto middle = static_cast<int16_t>((low + high) / 2);
    if (reaches(middle))
      high = middle;
    else
      low = static_cast<int16_t>(middle + 1);
  }
  return low;
}

// Whether the natives' income never falls as the rate rises: so with
// natives, a tax factor and a tax ratio of 0 or more, and a scaled income
// that cannot leave 32 bits.
bool IncomeNeverFalls(rules::Extended incomeBase, const record::PlanetRecord& planet,
                      const rules::Settings& settings) {
  constexpr int64_t kMost32 = std::numeric_limits<int32_t>::max();
  return incomeBase >= 0 && settings.RatioImp >= 0 &&
         int64_t{settings.RatioImp} * std::max(planet.ColonistClans, 0) * 2 < kMost32;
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
  auto income = [&](int16_t tax) {
    return rules::NativeTaxIncomeAtRate(incomeBase, tax, planet.ColonistClans, planet.NativeRace,
                                        settings.RatioImp, planet.NativeHappiness);
  };
  if (highest < 0) return 0;
  if (IncomeNeverFalls(incomeBase, planet, settings)) {
    const int32_t most = income(highest);
    return LowestRate(highest, [&](int16_t tax) { return income(tax) >= most; });
  }
  int16_t best = 0;
  for (int16_t tax = 1; tax <= highest; ++tax)
    if (income(tax) > income(best)) best = tax;
  return best;
}

}  // namespace keldran::analysis
