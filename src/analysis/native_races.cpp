/*
 * Computes what Bovinoid natives deliver and what Amorphous natives cost a colony.
 * ComputeAmorphousFigures looks up the appetite by happiness, then asks for the clans whose growth
 * covers it, but only while the colonists grow. BovinoidSupplies stands apart and leaves the
 * choice of cap to its caller.
 */
#include "analysis/native_races.h"

#include "rules/numeric.h"
#include "rules/population.h"
#include "rules/taxes.h"

namespace keldran::analysis {
namespace {

// The colonist clans that make up, by their growth, for the clans eaten.
int32_t AmorphousMinColonists(const record::PlanetRecord& planet, const ColonistValues& colonists,
                              const AnalysisContext& context, int16_t growthTarget) {
  const int32_t needed = rules::MinClansForGrowth(
      growthTarget, colonists.ColonistLimit, record::Temperature(planet), planet.ColonistTax,
      planet.ColonistHappiness, context.PlayerRace, context.Settings);
  // Divides the figure by 100 to get clans, so 12,340 becomes 123.
  return rules::RoundToInt32(static_cast<rules::Extended>(needed) / 100);
}

}  // namespace

int32_t BovinoidSupplies(int32_t natives, int32_t cap) {
  // natives counts persons, 100 to a clan: 25,000 give 2.5, rounded to 3, or 2 under a cap of 2.
  const float per100Clans = rules::StoreSingle(static_cast<rules::Extended>(natives) / 10000);
  return rules::MinLong(rules::RoundHalfAway(per100Clans), cap);
}

AmorphousAppetite AmorphousAppetiteAt(int16_t nativeHappiness) {
  // The tests run from the top down, so a happiness of 70 costs 5 clans and 69 costs 20; each
  // growth target is the clans eaten times 100.
  if (nativeHappiness >= 70) return {500, 5};
  if (nativeHappiness >= 50) return {2000, 20};
  return {4000, 40};
}

AmorphousFigures ComputeAmorphousFigures(const record::PlanetRecord& planet,
                                         const ColonistValues& colonists,
                                         const AnalysisContext& context) {
  const AmorphousAppetite appetite = AmorphousAppetiteAt(planet.NativeHappiness);
  AmorphousFigures figures;
  figures.ColonistsGrow = ColonistsGrow(colonists);
  figures.ClansEaten = appetite.ClansEaten;
  if (figures.ColonistsGrow)
    figures.MinColonistClans =
        AmorphousMinColonists(planet, colonists, context, appetite.GrowthTarget);
  return figures;
}

}  // namespace keldran::analysis
