#include "analysis/native_tax_search.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "analysis/population_figures.h"
#include "rules/numeric.h"
#include "rules/tables.h"
#include "rules/taxes.h"

namespace keldran::analysis {
namespace {

using rules::Extended;

constexpr int16_t kPastHighestRate = kHighestTrialNativeTax + 1;

// One planet's figures at each trial rate; what no rate changes is formed
// once, in the order NativeIncomeAt and NativeHappinessChangeAt form it.
struct RateTrial {
  RateTrial(const gamedata::PlanetRecord& planet, const rules::Settings& settings)
      : Planet(planet),
        Settings(settings),
        IncomeBase(rules::NativeIncomeBase(
            gamedata::Natives(planet), rules::LookupGovernment(planet.NativeGovernment).TaxFactor)),
        HappinessBase(rules::NativeHappinessBase(planet.NativeGovernment, planet.NativeClans,
                                                 planet.Mines, planet.Factories)) {}

  // Every trial rate is judged with the natives' happiness of today.
  int32_t Income(int16_t tax) const {
    return rules::NativeTaxIncomeAtRate(IncomeBase, tax, Planet.ColonistClans, Planet.NativeRace,
                                        Settings.RatioImp, Planet.NativeHappiness);
  }
  int16_t Change(int16_t tax) const {
    return rules::NativeHappinessChangeAtRate(HappinessBase, tax, Planet.NativeRace);
  }
  bool Upsets(int16_t tax) const {
    return rules::Add16(Planet.NativeHappiness, Change(tax)) < kContentNativeHappiness;
  }

  const gamedata::PlanetRecord& Planet;
  const rules::Settings& Settings;
  Extended IncomeBase;
  Extended HappinessBase;
};

// The rate that ends the climb: the first that brings nothing more, or that
// upsets the natives; kPastHighestRate when none does.
int16_t ClimbEnd(const RateTrial& trial) {
  int32_t previous = 0;
  for (int16_t tax = 1; tax <= kHighestTrialNativeTax; ++tax) {
    const int32_t income = trial.Income(tax);
    if (income == previous || trial.Upsets(tax)) return tax;
    previous = income;
  }
  return kPastHighestRate;
}

// The first rate at which `holds` holds, where it stays true once true;
// stepped from an estimate. kPastHighestRate when no trial rate does.
template <typename Holds>
int16_t FirstRate(Extended estimate, const Holds& holds) {
  int16_t rate = !(estimate > 1)                ? int16_t{1}
                 : estimate >= kPastHighestRate ? kPastHighestRate
                                                : static_cast<int16_t>(estimate);
  while (rate > 1 && holds(static_cast<int16_t>(rate - 1))) --rate;
  while (rate <= kHighestTrialNativeTax && !holds(rate)) ++rate;
  return rate;
}

bool Within(int32_t value, int32_t bound) { return value >= -bound && value <= bound; }

// The same rate without the climb, where it follows from bounds: when each
// point of tax adds a megacredit or more (with room for rounding) until the
// colonists' limit, the scaling neither shrinks nor wraps and no happiness
// wraps, the income rises at every rate up to the first that reaches the
// limit and not after it, and the happiness falls as the rate rises.
std::optional<int16_t> ClimbEndByBounds(const RateTrial& trial) {
  const gamedata::PlanetRecord& planet = trial.Planet;
  const int32_t clans = planet.ColonistClans;
  const int16_t ratio = trial.Settings.RatioImp;
  const Extended step = trial.IncomeBase / 100 * rules::kIncomeScale;
  if (!(step >= 1.001L) || planet.NativeHappiness < 30 ||
      planet.NativeRace == rules::native_race::kAmorphous || clans < 1 || ratio < 100 ||
      int64_t{ratio} * clans > std::numeric_limits<int32_t>::max() / 2)
    return std::nullopt;
  constexpr int32_t kSafe = 16000;  // sums of two such stay in 16 bits
  if (!Within(planet.NativeHappiness, kSafe) || !Within(trial.Change(1), kSafe) ||
      !Within(trial.Change(kHighestTrialNativeTax), kSafe))
    return std::nullopt;
  const int16_t limitRate = FirstRate(clans / step, [&](int16_t tax) {
    return rules::NativeTaxBeforeLimit(trial.IncomeBase, tax) >= clans;
  });
  const Extended happinessAtZero = planet.NativeHappiness + trial.HappinessBase + 5;
  const int16_t upsetRate =
      FirstRate((happinessAtZero - kContentNativeHappiness) / rules::kTaxDiscontent,
                [&](int16_t tax) { return trial.Upsets(tax); });
  return std::min<int>({limitRate + 1, upsetRate, kPastHighestRate});
}

}  // namespace

int32_t NativeIncomeAt(const gamedata::PlanetRecord& planet, const rules::Settings& settings,
                       int16_t tax) {
  // Every trial rate is judged with the natives' happiness of today.
  return rules::NativeTaxIncome(
      gamedata::Natives(planet), rules::LookupGovernment(planet.NativeGovernment).TaxFactor, tax,
      planet.ColonistClans, planet.NativeRace, settings.RatioImp, planet.NativeHappiness);
}

int16_t NativeHappinessChangeAt(const gamedata::PlanetRecord& planet, int16_t tax) {
  return rules::NativeHappinessChange(planet.NativeGovernment, planet.NativeClans, planet.Mines,
                                      planet.Factories, tax, planet.NativeRace);
}

NativeTaxChoice SearchNativeTax(const gamedata::PlanetRecord& planet,
                                const rules::Settings& settings) {
  const RateTrial trial(planet, settings);
  const std::optional<int16_t> bounded = ClimbEndByBounds(trial);
  const auto bestTax = static_cast<int16_t>((bounded ? *bounded : ClimbEnd(trial)) - 1);
  const int32_t bestIncome = bestTax > 0 ? trial.Income(bestTax) : 0;
  const int16_t bestChange = bestTax > 0 ? trial.Change(bestTax) : 0;
  const int16_t future = rules::Add16(planet.NativeHappiness, bestChange);
  return {bestTax, bestIncome, future > kHighestHappiness ? kHighestHappiness : future};
}

}  // namespace keldran::analysis
