#include "analysis/native_values.h"

#include "analysis/assimilation.h"
#include "analysis/native_races.h"
#include "analysis/population_figures.h"
#include "analysis/searches/native_tax_search.h"
#include "rules/numeric.h"
#include "rules/population.h"
#include "rules/tables.h"

namespace keldran::analysis {
namespace {

using record::PlanetRecord;

// The only player race whose colonists absorb natives within one turn.
constexpr int16_t kAssimilatingRace = 6;

// For the assimilating race: the natives its colonists absorb in one turn
// move from the natives' growth to the colonists'.
void Assimilate(const PlanetRecord& planet, const AnalysisContext& context,
                ColonistValues& colonists, NativeValues& natives) {
  if (context.PlayerRace != kAssimilatingRace) return;
  natives.AssimilatedNatives = static_cast<int32_t>(
      AssimilatedInTurn(context.Settings.CAR, record::Colonists(planet), record::Natives(planet)));
  // The same number of persons is added here and taken off below: with a native growth of 3,000
  // and 5,000 absorbed, NewNatives becomes -2,000.
  colonists.NewColonists = rules::Add32(colonists.NewColonists, natives.AssimilatedNatives);
  natives.NewNatives = rules::Sub32(natives.NewNatives, natives.AssimilatedNatives);
}

}  // namespace

NativeValues ComputeNativeValues(const PlanetRecord& planet, const AnalysisContext& context,
                                 ColonistValues& colonists) {
  const int16_t temperature = record::Temperature(planet);
  const int32_t present = record::Natives(planet);
  NativeValues values;
  values.NativeLimit = rules::MaxNatives(temperature, context.Settings);
  values.NativeGrowthPct = rules::NativeGrowthRate(present, values.NativeLimit, temperature,
                                                   planet.NativeTax, planet.NativeHappiness);
  values.NewNatives = rules::NativeGrowth(present, values.NativeLimit, temperature,
                                          planet.NativeTax, planet.NativeHappiness);
  values.NativeHappinessNext =
      HappinessNextTurn(planet.NativeHappiness, NativeHappinessChangeAt(planet, planet.NativeTax));
  values.NativeTaxIncome = NativeIncomeAt(planet, context.Settings, planet.NativeTax);
  // Must follow the NewNatives assignment, which would otherwise overwrite the subtraction.
  Assimilate(planet, context, colonists, values);
  // Uses the natives present before growth and assimilation, capped by the colonist clans: 50,000
  // natives and 3 clans give 3, not 5.
  if (planet.NativeRace == rules::native_race::kBovinoid)
    values.BovinoidSupplyClans = BovinoidSupplies(present, planet.ColonistClans);
  return values;
}

}  // namespace keldran::analysis
