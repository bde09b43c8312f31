/*
 * Holds the arithmetic and the report lines for the two native races with special effects. One
 * half turns a native count into supplies under a cap chosen by the caller; the other maps
 * happiness to a number of clans eaten and to the growth that would replace them. Each line writer
 * computes its figures on the spot from the planet record and the colonist values, so those values
 * must be filled in first.
 */
#include "report/native_race_lines.h"

#include "printer/line_printer.h"
#include "rules/cp850.h"
#include "rules/numeric.h"
#include "rules/population.h"
#include "rules/taxes.h"

namespace keldran::report {
namespace {

using printer::EndOfLine;
using rules::operator""_cp850;

// The colonist clans that make up, by their growth, for the clans eaten.
int32_t AmorphousMinColonists(const gamedata::PlanetRecord& planet, const ColonistValues& colonists,
                              const ReportContext& context, int16_t growthTarget) {
  const int32_t needed = rules::MinClansForGrowth(
      growthTarget, colonists.ColonistLimit, gamedata::Temperature(planet), planet.ColonistTax,
      planet.ColonistHappiness, context.PlayerRace, context.Settings);
  // The cast comes before the division so that the fraction survives until the rounding: 12,345
  // becomes 123.45 and then 123.
  return rules::RoundToInt32(static_cast<rules::Extended>(needed) / 100);
}

}  // namespace

int32_t BovinoidSupplies(int32_t natives, int32_t cap) {
  // Natives are persons, 100 to a clan, so 100 clans are 10,000 persons. With 1,255,000 natives
  // this gives 125.5, which rounds to 126; a cap of 100 would then win.
  const float per100Clans = rules::StoreSingle(static_cast<rules::Extended>(natives) / 10000);
  return rules::MinLong(rules::RoundHalfAway(per100Clans), cap);
}

// Both bounds are inclusive: 70 gives the smallest appetite, 69 and 50 the middle one, 49 the
// largest. In each pair the growth target is 100 times the clans eaten, the same loss counted in
// persons, so the two numbers must change together.
AmorphousAppetite AmorphousAppetiteAt(int16_t nativeHappiness) {
  if (nativeHappiness >= 70) return {500, 5};
  if (nativeHappiness >= 50) return {2000, 20};
  return {4000, 40};
}

void WriteBovinoidLines(const gamedata::PlanetRecord& planet, const ColonistValues& colonists,
                        const ReportContext& context) {
  printer::WriteEmptyLine(context.Report);
  printer::LineStatement line(context.Report);
  line.SetTemplate("Clanes necesarios para suplies Bovinoides .....: ###,###");
  // The cap is the colonist limit itself, a count of persons.
  line.PutLong(BovinoidSupplies(gamedata::Natives(planet), colonists.ColonistLimit), EndOfLine);
}

void WriteAmorphousLines(const gamedata::PlanetRecord& planet, const ColonistValues& colonists,
                         const ReportContext& context) {
  const AmorphousAppetite appetite = AmorphousAppetiteAt(planet.NativeHappiness);
  printer::WriteEmptyLine(context.Report);
  printer::LineStatement line(context.Report);
  // Zero and negative growth take this branch, and so would a NaN, which a plain <= 0 test would
  // let through.
  if (!(colonists.ColonistGrowthPct > 0)) {
    line.SetTemplate("Los colonos no crecen, clanes devorados .......: ###,###");
    line.PutInteger(appetite.ClansEaten, EndOfLine);
    return;
  }
  line.SetTemplate("Col. mínimos para Amorfos, clanes devorados ...: ###,### ##,###"_cp850);
  line.PutLong(AmorphousMinColonists(planet, colonists, context, appetite.GrowthTarget))
      .PutInteger(appetite.ClansEaten, EndOfLine);
}

}  // namespace keldran::report
