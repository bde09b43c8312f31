#include "analysis/colonist_values.h"

#include "analysis/population_figures.h"
#include "rules/numeric.h"
#include "rules/population.h"
#include "rules/taxes.h"

namespace keldran::analysis {
namespace {

using record::PlanetRecord;

// The growth targets of the first three minimums: 1, 5 and 10 clans.
constexpr std::array<int16_t, 3> kFixedGrowthTargets = {100, 500, 1000};

int16_t ColonistHappinessNext(const PlanetRecord& planet) {
  const int16_t change =
      rules::ColonistHappinessChange(planet.ColonistClans, record::Temperature(planet),
                                     planet.Mines, planet.Factories, planet.ColonistTax);
  return HappinessNextTurn(planet.ColonistHappiness, change);
}

// The least colony growing by target persons a turn, but never more than
// the planet holds.
int32_t GrowthMinimum(int16_t target, const PlanetRecord& planet, const AnalysisContext& context,
                      int32_t colonistLimit) {
  const int32_t needed = rules::MinClansForGrowth(
      target, colonistLimit, record::Temperature(planet), planet.ColonistTax,
      planet.ColonistHappiness, context.PlayerRace, context.Settings);
  return rules::MinLong(needed, colonistLimit);
}

}  // namespace

ColonistValues ComputeColonistValues(const PlanetRecord& planet, const AnalysisContext& context) {
  const int16_t temperature = record::Temperature(planet);
  const int32_t present = record::Colonists(planet);
  const int16_t race = context.PlayerRace;
  const rules::Settings& settings = context.Settings;
  ColonistValues values;
  values.ColonistLimit = rules::MaxColonists(race, temperature, settings);
  values.ColonistGrowthPct =
      rules::ColonistGrowthRate(present, values.ColonistLimit, temperature, planet.ColonistTax,
                                planet.ColonistHappiness, race, settings);
  values.NewColonists =
      rules::ColonistGrowth(present, values.ColonistLimit, temperature, planet.ColonistTax,
                            planet.ColonistHappiness, race, settings);
  values.ColonistHappinessNext = ColonistHappinessNext(planet);
  values.ColonistTaxIncome = rules::ColonistTaxIncome(present, planet.ColonistTax);
  return values;
}

float MinimumsLabelClans(int16_t nueCol) {
  return rules::StoreSingle(static_cast<rules::Extended>(nueCol) / 100);
}

void ComputeGrowthMinimums(const PlanetRecord& planet, const AnalysisContext& context,
                           ColonistValues& colonists) {
  colonists.GrowthMinimums = {};
  // The label's "###" shows the user's number of clans.
  colonists.MinimumsLabelClans = MinimumsLabelClans(context.Settings.NueCol);
  if (!ColonistsGrow(colonists)) return;
  for (std::size_t i = 0; i < kFixedGrowthTargets.size(); ++i)
    colonists.GrowthMinimums[i] =
        GrowthMinimum(kFixedGrowthTargets[i], planet, context, colonists.ColonistLimit);
  colonists.GrowthMinimums.back() =
      GrowthMinimum(context.Settings.NueCol, planet, context, colonists.ColonistLimit);
}

}  // namespace keldran::analysis
